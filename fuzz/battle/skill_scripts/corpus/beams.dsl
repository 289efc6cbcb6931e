
skill(7) { section(400) { tracebullet(0); dudgealllinkbullet(0) { animation(4); }; }; onstop { stopalllinkoncebullet(); }; };
skill(9) { section(400) { circle(3, 66) { tracebullet(5); }; }; oninterrupt { stopallSortlinkbullet(); }; };
skill(7000) { section() { $linkdamage { playaudio(1, 1, 0); stopaudio(); skilleffect(1); stopskilleffect(); }; }; };
