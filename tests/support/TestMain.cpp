#include <gtest/gtest.h>

// The sanitizer's tracking of dynamic TLS misreads the GL driver's thread-local blocks on this
// glibc, which now and then crashes the leak check at exit; leak checking itself stays on.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
