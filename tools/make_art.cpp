// Placeholder art generator.
#include <cstdio>
int main(int argc, char** argv) {
    if (argc < 2) return 1;
    std::printf("art into %s\n", argv[1]);
    return 0;
}
