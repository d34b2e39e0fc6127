/*
 * Hands the command line to CommandLine::Main, with PlayRun::Start to play.
 */
#include "app/command/CommandLine.h"
#include "app/play/PlayRun.h"

int main(int argc, char** argv) {
    return tv::app::CommandLine::Main(argc, argv, &tv::app::PlayRun::Start);
}
