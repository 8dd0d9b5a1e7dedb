// The room registry: the shell creates "level<lev>" by symbol name, and the
// library builds it with the class bound here.
#include "rooms/register.h"

#include "rooms/level2.h"
#include "rooms/level2_props.h"
#include "rooms/level5.h"
#include "rooms/level5_props.h"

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
    library.registerClass<level5>("level5");
    library.registerClass<r5_ballcupboard>("r5_ballcupboard");
    library.registerClass<r5_ballcupboard_view>("r5_ballcupboard_view");
    library.registerClass<r5_dingbell>("r5_dingbell");
    library.registerClass<r5_bell>("r5_bell");
    library.registerClass<r5_scrowcup>("r5_scrowcup");
    library.registerClass<r5_scrowcup_view>("r5_scrowcup_view");
    library.registerClass<r5_keycupboard>("r5_keycupboard");
    library.registerClass<r5_keycupboard_view>("r5_keycupboard_view");
    library.registerClass<r5_table>("r5_table");
    library.registerClass<r5_table_view>("r5_table_view");
    library.registerClass<r5_boxx>("r5_boxx");
    library.registerClass<r5_boxx_view>("r5_boxx_view");
    library.registerClass<r5_lock>("r5_lock");
    library.registerClass<r5_door>("r5_door");
    library.registerClass<r5_brbox>("r5_brbox");
    library.registerClass<r5_books>("r5_books");
    library.registerClass<r5_clue>("r5_clue");
}

}  // namespace esc
