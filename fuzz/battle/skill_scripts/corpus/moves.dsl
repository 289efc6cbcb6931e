
skill(4) { section(500) { $moveskillmove; }; section() { normalskillmove(1, 200, -2) { runback(1); stopmove(); }; };
onmessage(moveend) { teleportskillmove(1, 2, 1) { $sprintskillmove; }; }; };
skill(3) { section(900) { normaldamagecircle(3, 66, 2) { normalskillmove(2, 9, 1); hidebody("1|2"); }; }; };
