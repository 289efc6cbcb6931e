story(1)
{
    local
    {
        @battles(0);
    };
    onmessage("start")
    {
        log("the town's story begins");
    };
    onmessage("OnBattleEnd")
    {
        inc(@battles);
        createeffect(240001, 1000001, vector3(0, 1.5, 0), vector3(0, 0, 0));
        wait(1500);
        // The trainer talks with the guard after his first battle only.
        if (@battles == 1) {
            showplotdialog(9001, 2, false, 1, 0.12, true, true, true, false);
        };
    };
    onmessage("OnDialogEnd9001")
    {
        doluafun("Town.OnStoryDialogEnd", @battles, $0);
        movescenecharacter(1000001, vector3(-3, 0, 4));
    };
};
