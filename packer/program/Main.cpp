#include "packer/Packer.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace Nimbus;

int main(int argc, char** argv) {
    std::vector<std::string> folders;
    std::string output;
    CLI::App program("Turns content folders into a package of bundles and manifests.");
    program.add_option("content", folders, "Folders that together are the content")
        ->required()
        ->check(CLI::ExistingDirectory);
    program.add_option("-o,--output", output, "The package folder")->required();
    CLI11_PARSE(program, argc, argv);

    try {
        Packer::FileSet content;
        for (const std::string& folder : folders) {
            Packer::ReadFolder(folder, content);
        }
        Packer::WriteFolder(output, Packer::Pack(content));
    } catch (const std::exception& error) {
        std::cerr << "nimbus-pack: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
