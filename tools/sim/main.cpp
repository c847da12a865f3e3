// Plays hands of Zolvar without a window and writes each as a line of JSON.
// Usage: zolvar-sim --help

#include <iostream>

#include "sim/simmain.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return zolvar::SimMain(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
