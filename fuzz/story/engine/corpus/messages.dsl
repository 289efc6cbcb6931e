story(3) {
    local { @count(0); @names(stringlist("a|b|c")); };
    onmessage("start") { localmessage("a", 1); localmessage("b"); localmessage(format("{0}", "c"), @names); };
    onmessage("a") { wait($0); inc(@count); };
    onmessage("a") { foreach($0, $$, @count) { log("{0} {1}", $$, propget("$0")); }; };
    onmessage("b") { while (@count < 3) { inc(@count); }; stopper = 1; @@shared = @count * 2; };
    onmessage("c") { looplist($0) { if ($$ == "b") { terminate(); } else { log("{0}", $$); }; }; };
};
story(4) { onmessage("start") { @v = vector2list("1 2|3 4"); @w = floatlist("0.5,1.5"); @x = substring("abc"); }; };
