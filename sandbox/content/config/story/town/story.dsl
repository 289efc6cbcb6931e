story(1)
{
    local
    {
        @battle(0);
    };
    onmessage("start")
    {
        log("the town's story begins");
    };
    // The game's scripts count the battles, where the count outlasts the scene switches that start this story anew.
    onmessage("OnBattleEnd")
    {
        @battle = $0;
        createeffect(240001, 1000001, vector3(0, 1.5, 0), vector3(0, 0, 0));
        wait(1500);
        // The trainer talks with the guard after his first battle only.
        if (@battle == 1) {
            showplotdialog(9001, 2, false, 1, 0.12, true, true, true, false);
        };
    };
    onmessage("OnDialogEnd9001")
    {
        doluafun("Town.OnStoryDialogEnd", @battle, $0);
        // On toward the gate: the camera behind him then looks over the square, not over a roof.
        movescenecharacter(1000001, vector3(1.5, 0, -5));
    };
};
