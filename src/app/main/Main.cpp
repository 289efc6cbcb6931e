/*
 * Reads the command line into `ClientOptions`, runs the client with them and returns its result as
 * the exit code.
 */
#include "app/ClientProgram.h"

#include <CLI/CLI.hpp>

#include <cstdio>

using namespace Nimbus;

int main(int count, char** arguments) {
    ClientOptions options;
    CLI::App app("The Nimbus client.", "nimbus");
    app.add_option("--package", options.package, "The folder of the shipped content")->check(CLI::ExistingDirectory);
    app.add_option("--data", options.data, "The folder for what the client writes and caches");
    app.add_option("--width", options.width, "The window's width in pixels")->check(CLI::Range(1, 16384));
    app.add_option("--height", options.height, "The window's height in pixels")->check(CLI::Range(1, 16384));
    app.add_flag("--headless", options.headless, "Draw off screen, with no window on the display");
    // On a bad option or `--help` this macro returns from `main`, so no client is made.
    CLI11_PARSE(app, count, arguments);
    try {
        // Made inside the `try`, so a failure while setting up also ends as a message and exit
        // code 1.
        ClientProgram client(options);
        return client.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "nimbus: %s\n", error.what());
        return 1;
    }
}
