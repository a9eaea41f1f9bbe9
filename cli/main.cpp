// quorvex-cli: the tracker's settings from the command line. QtCore and Qt SerialPort only.

#include "cli.h"

int main(int argc, char **argv)
{
    return cli::runMain(argc, argv, cli::Setup{});
}
