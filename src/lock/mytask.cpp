/*
 * Applies and lifts the program's task restriction by forwarding each call to that facility.
 */
#include "mytask.h"

#include "app/program.h"
#include "platform/taskrestriction.h"

void MyTask_Hide(Program& program)
{
    program.facilities().taskRestriction->apply();
}

void MyTask_Show(Program& program)
{
    program.facilities().taskRestriction->lift();
}
