#!/usr/bin/env bash
# bench.sh [area]: prints one line per comparison, "area/name ratio target ok|SHORT", and "area/name figure information"
# for a figure of the machine as much as of the code. A benchmark that opens no window has no graphics context: its
# frames are the engine's share alone, without the drawing, and its name says so.
# Each program holds its targets. Those of what a player meets, measured on a loaded machine:
#   app/launch_to_town_over_opening_and_reading <= 25: a start with the patch installed, to the town that the game
#     server's map message switched into, over a process that opens the same window, starts Lua, compiles the
#     package's scripts and reads the package (13 to 19); a start that stalls for three seconds fails it.
#   app/town_frame_with_50_walkers_over_none <= 5: each walker, shown and walking, may cost at most 8% of an empty
#     town frame, each frame drawn to the end on Mesa's software renderer with two threads, which other programs
#     rarely take, so that the empty town's drawing does not hang on how many cores they leave free (2.2 to 2.8).
#   tables/every_bundle_over_reading_it <= 4: the packed tables loaded as the boot loads them, over reading the same
#     files (2.5 to 3.1); reading the tables as text, at twice the cost (tables/text_over_binary), would go past 4.
#   app/town_frame_triangles <= 60,000 and app/town_frame_on_the_software_renderer <= 1.2: the most triangles that
#     the settled town draws in a frame, and its frame, shown and finished on Mesa's software renderer with two
#     threads, over a plain program that draws the same draws, triangles and pixels, captured from the frame's
#     cameras, into targets of the same sizes, in the same order, with one shader: a texture sample, the ambient light
#     and the sun, one shadow look-up, and the level's fog; the frame's milliseconds there are what a player without a
#     GPU waits for each frame.
#   app/town_script_calls_over_hand_written <= 1.3: the calls that 30 town frames make into scripts (the frame's
#     global function, by name, and what the client calls by reference), made again as the client makes them, over
#     the same calls written with the C API inside one entry to the machine (0.90 to 1.15); most of either is the
#     scripts' own work, which both share.
source "$(dirname "$0")/common.sh"

scripts/install.sh build bench >&2
programs=$(find "bench/${1:-}" -name CMakeLists.txt -exec grep -l nimbus_benchmark {} + | sort | xargs dirname | tr / _)
# Several benchmarks read the sample package, and the start benchmarks its patch too.
build release $programs sandbox_package sandbox_patch >&2
for program in $programs; do
    SDL_VIDEODRIVER=offscreen "build/release/bin/$program"
done
