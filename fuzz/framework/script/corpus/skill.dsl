skill(1) { # A blow.
    section(1000) { damage("a\"b", 'c', -5, +.5, 0x1F, true); }; // Done.
    onmessage(hit, 1) { if (a) { b } else { false }; /* Rare. */ };
};
