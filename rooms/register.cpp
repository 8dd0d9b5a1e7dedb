// The room registry: the shell creates "level<lev>" by symbol name, and the
// library builds it with the class bound here.
#include "rooms/register.h"

#include "rooms/level1.h"
#include "rooms/level1_props.h"
#include "rooms/level2.h"
#include "rooms/level2_props.h"
#include "rooms/level3.h"
#include "rooms/level3_props.h"
#include "room/holder.h"

namespace esc {

void registerRoomClasses(SymbolLibrary& library) {
    library.registerClass<level1>("level1");
    library.registerClass<l1_pillow>("l1_pillow");
    library.registerClass<l1_flower>("l1_flower");
    library.registerClass<l1_draw>("l1_draw");
    library.registerClass<l1_dress>("l1_dress");
    library.registerClass<l1_pillow2>("l1_pillow2");
    library.registerClass<l1_book>("l1_book");
    library.registerClass<l1_wrap>("l1_wrap");
    library.registerClass<l1_remote>("l1_remote");
    library.registerClass<l1_table>("l1_table");
    library.registerClass<l1_hits>("l1_hits");
    library.registerClass<l1_hitg>("l1_hitg");
    library.registerClass<l1_keybox>("l1_keybox");
    library.registerClass<l1_gum>("l1_gum");
    library.registerClass<l1_hitmc>("l1_hitmc");
    library.registerClass<l1_winder>("l1_winder");
    library.registerClass<l1_tv>("l1_tv");
    library.registerClass<l1_door>("l1_door");
    library.registerClass<l1_booklock>("l1_booklock");
    library.registerClass<l1_bookdials>("l1_bookdials");
    library.registerClass<l1_drawerdials>("l1_drawerdials");
    library.registerClass<l1_drawer>("l1_drawer");
    library.registerClass<l1_micro>("l1_micro");
    library.registerClass<l1_clock>("l1_clock");
    library.registerClass<l1_tray>("l1_tray");
    library.registerClass<l1_box4>("l1_box4");
    library.registerClass<l1_view>("l1_view");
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
    library.registerClass<HolderProp>("room_holder");
    library.registerClass<HolderView>("room_holder_view");
    library.registerClass<level3>("level3");
    library.registerClass<r3_box>("r3_box");
    library.registerClass<r3_card>("r3_card");
    library.registerClass<r3_stick>("r3_stick");
    library.registerClass<r3_greenbook>("r3_greenbook");
    library.registerClass<r3_boxxx>("r3_boxxx");
    library.registerClass<r3_puzclick>("r3_puzclick");
    library.registerClass<r3_clocker>("r3_clocker");
    library.registerClass<r3_clocker_view>("r3_clocker_view");
    library.registerClass<r3_zoomlite>("r3_zoomlite");
    library.registerClass<r3_escapeway>("r3_escapeway");
    library.registerClass<r3_panel8>("r3_panel8");
}

}  // namespace esc
