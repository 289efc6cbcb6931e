
skill(2) { section(300) { preparedelay(66) { tracebullet(4, 9, 2); fixedbullet(1); }; }; onstop { resetskill(0, 0); }; };
skill(2000) { section() { $tracedamage { stopbullet(); }; }; oninterrupt { fixedbullet(0); }; };
skill(999000) { section(0) { $damage; stopbullet(); skillbloodsuck(); }; };
