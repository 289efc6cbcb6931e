#include "base/Files.h"
#include "sandbox/storage/FileServer.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace Nimbus::Sandbox {
namespace {

class LoopbackPorts : public testing::Test {
protected:
    LoopbackPorts() { WriteFile(folder / "note.txt", "served"); }

    TempFolder folder;
};

TEST_F(LoopbackPorts, ASecondServerOnATakenPortFailsToStart) {
    const FileServer first(folder.Path());
    EXPECT_THROW(FileServer(folder.Path(), first.Port()), std::runtime_error);
    // The first still answers every request.
    httplib::Client client(first.Address());
    for (int i = 0; i < 4; ++i) {
        const httplib::Result answer = client.Get("/note.txt");
        ASSERT_TRUE(answer) << i;
        EXPECT_EQ(answer->body, "served");
    }
}

TEST_F(LoopbackPorts, AServerStartsAgainOnItsPortRightAfterAStopThatClosedConnections) {
    int port = 0;
    {
        const FileServer first(folder.Path());
        port = first.Port();
        httplib::Client client(first.Address());
        ASSERT_TRUE(client.Get("/note.txt"));
        // The server ends this connection itself, so that its side waits out the close on the port.
    }
    const FileServer again(folder.Path(), port);
    httplib::Client client(again.Address());
    const httplib::Result answer = client.Get("/note.txt");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "served");
}

} // namespace
} // namespace Nimbus::Sandbox
