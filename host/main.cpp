#include <cstdio>

int main() {
    std::puts("glimmerwick: the engine is built; the runnable game comes with the host.");
    return 0;
}
