/*
 * Prints one notice to standard output and exits with success.
 */
#include <cstdio>

int main() {
    std::puts("Varnolith: the application window arrives with its views; see README, Limitations.");
    return 0;
}
