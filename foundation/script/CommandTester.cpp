/*
 * Registers the built-in commands, then runs bootstrap, whose starting line needs "run"
 * registered.
 */
#include "foundation/script/CommandTester.h"

#include "foundation/script/CommandDispatch.h"
#include "foundation/script/SharedCommands.h"

void CommandTester::bootstrap() {
    SharedCommands::registerSharedCommands();
    CommandDispatch::run("bootstrap", 100000);
}
