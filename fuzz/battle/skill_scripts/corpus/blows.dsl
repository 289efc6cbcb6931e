
skill(1) { section(CD) { delay(66) { skilltimes(); faceto(Target); circle(2, "99|0", hit, 0) { $damage; }; }; };
onmessage(hit) { addskillbuff(3, 999); skillbloodcost(BloodCost); summonobject(); stopskill(); };
onstop { removeskillbuff(); skillpower(0); resetskill(0, 211); }; oninterrupt { resetskill(0, 101); }; };
