/*
 * Passes the arguments to CommandLine::Main, with its default starter for play.
 */
#include "app/command/CommandLine.h"

int main(int argc, char** argv) {
    return tv::app::CommandLine::Main(argc, argv);
}
