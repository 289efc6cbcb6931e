-- What the battle window says of the installed content. The sample patch replaces this file.
return {version = 1, notes = "Content 1"}
