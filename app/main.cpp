// SPDX-License-Identifier: MIT
#include <cstdio>

int main() {
    std::puts("qha-balun: the calculating core is built and tested; the window is not there yet.");
    return 0;
}
