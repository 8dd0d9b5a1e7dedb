// The room registry: the shell creates "level<lev>" by symbol name, and the
// library builds it with the class bound here.
#include "rooms/register.h"

#include "rooms/level2.h"
#include "rooms/level2_props.h"

namespace esc {

void registerRoomClasses(SymbolLibrary& library) {
    library.registerClass<level2>("level2");
    library.registerClass<r2_handle>("r2_handle");
    library.registerClass<r2_handle_view>("r2_handle_view");
    library.registerClass<r2_boxx>("r2_boxx");
    library.registerClass<r2_box4>("r2_box4");
    library.registerClass<r2_card>("r2_card");
    library.registerClass<r2_colorbox>("r2_colorbox");
    library.registerClass<r2_holder>("r2_holder");
    library.registerClass<r2_holder_view>("r2_holder_view");
    library.registerClass<r2_scrow>("r2_scrow");
    library.registerClass<r2_cluebox>("r2_cluebox");
    library.registerClass<r2_cluebox_open>("r2_cluebox_open");
    library.registerClass<r2_alamary>("r2_alamary");
    library.registerClass<r2_alamary_open>("r2_alamary_open");
    library.registerClass<r2_light>("r2_light");
    library.registerClass<r2_light_lit>("r2_light_lit");
    library.registerClass<r2_escapeway>("r2_escapeway");
    library.registerClass<r2_escapeway_door>("r2_escapeway_door");
    library.registerClass<r2_panel1>("r2_panel1");
}

}  // namespace esc
