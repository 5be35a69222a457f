// The main routine: start, then the screens one after another until the end.
#include "programs/demo/address_setting.hpp"
#include "programs/demo/demo.hpp"
#include "programs/demo/startup.hpp"

namespace dorven::demo {

void RunDemo(Machine& machine) {
    Demo d(machine);
    ReadAddressSetting(d);  // the closing page's address, before the data blocks are made
    StartDemo(d);
    RunScreenSequence(d);
}

}  // namespace dorven::demo
