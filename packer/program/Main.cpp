/*
 * Command line program that packs content folders and, when given the folders of an earlier
 * version, also writes a patch between the two. Both versions go through the same Pack call, so
 * the patch compares finished packages and not their sources. An exception from this work ends as
 * one line on the error stream and a failing exit code.
 */
#include "packer/Packer.h"
#include "packer/Patch.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace Nimbus;

namespace {

Packer::FileSet ReadAll(const std::vector<std::string>& folders) {
    Packer::FileSet content;
    for (const std::string& folder : folders) {
        Packer::ReadFolder(folder, content);
    }
    return content;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> folders;
    std::vector<std::string> earlier;
    std::string output;
    std::string patches;
    std::string patchName = "patch";
    int patchVersion = 0;
    CLI::App program("Turns content folders into a package of bundles and manifests, and patches between versions.");
    program.add_option("content", folders, "Folders that together are the content")
        ->required()
        ->check(CLI::ExistingDirectory);
    program.add_option("-o,--output", output, "The package folder")->required();
    CLI::Option* since = program.add_option("--since", earlier, "Folders of the content's earlier version")
                             ->check(CLI::ExistingDirectory);
    program.add_option("--patches", patches, "Where the patch from the earlier version goes")->needs(since);
    program.add_option("--patch-name", patchName, "The first part of the patch's name");
    program.add_option("--patch-version", patchVersion, "The resource version that the patch brings")->needs(since);
    // Together with the needs() calls above, this accepts --since, --patches and --patch-version
    // only as a group. The patch name has a default and may be left out.
    since->needs("--patches")->needs("--patch-version");
    // The macro returns from main by itself, for --help as well as for wrong arguments.
    CLI11_PARSE(program, argc, argv);

    try {
        const Packer::FileSet package = Packer::Pack(ReadAll(folders));
        // The package is written before the patch is made, so a failure in the patch leaves the
        // new package in place.
        Packer::WriteFolder(output, package);
        if (!earlier.empty()) {
            const Packer::FileSet before = Packer::Pack(ReadAll(earlier));
            Packer::WritePatch(patches, Packer::MakePatch(before, package, patchName, patchVersion), patchVersion);
        }
    } catch (const std::exception& error) {
        std::cerr << "nimbus-pack: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
