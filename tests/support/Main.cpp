#include <gmock/gmock.h>

/// The HTTP library of the stand-in servers is not instrumented, so the guards of its local statics go unseen. The zip
/// library reads the time zone when it opens an archive, and the C library's lock around that is invisible too.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n"
           "race:libzip.so\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
