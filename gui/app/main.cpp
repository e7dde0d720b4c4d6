/*
 * Passes the command line to RunApplication and returns its result as the exit code.
 */
#include "gui/app/Application.h"

int main(int argc, char** argv) {
    return zel::RunApplication(argc, argv);
}
