script(2) {
    local { @v(vector3(1, 2, 3)); @q(eular(90, 0, 30)); @t("a😀b"); };
    onmessage("start") {
        @a = 0x10 + 1 * 2 - 3.5;
        @b = !(@a > 2) || (@a <= 4 && "x" != "y");
        @c = substring(@t, 1, 2) + substring(@t, 3);
        @d = intlist("1,2|3");
        @e = vector3list("1 2 3 4 5 6");
        @f = stringlist("a, b|c");
        @g = rndint(1, 9) + rndfloat;
        @h = propget("$$") + time;
        @i = quaternion(0, 0, 0, 1);
        log("{0} {1} {2} {3:00} {4}", @a, @b, @c, @g, format("{0}-{1}", @h, @i));
    };
    onmessage(done, 1) { sleep($1); assign(@z, $0); };
};
