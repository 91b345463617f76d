#include <cstdio>

int main() {
    std::puts("Varnolith: the window arrives with the toolkit layer.");
    return 0;
}
