-- What the battle window says of the installed content. The sample patch brought this file.
return {version = 2, notes = "Content 2, from the patch"}
