story(1) {
    local { @n(0); @list(list(1, "a", 2.5)); @s("ab"); };
    onmessage("start") {
        loop(3) { inc(@n, $$); };
        while (@n < 10) { inc(@n); wait(0); };
        if (@n == 10) { log("ten {0}", @n); } else { log("other"); };
        foreach(1, "b", @s) { @last = $$; };
        looplist(@list) { log("{0}", $$); wait(10); };
        localmessage("ping", 4, @n);
    };
    onmessage("ping") { propset(format("@{0}", "p"), $0); @@g = $1; dec(@@g, 0.5); terminate(); log("after"); };
};
