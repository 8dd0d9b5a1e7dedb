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
#include "rooms/level5.h"
#include "rooms/level5_props.h"
#include "rooms/level4.h"
#include "rooms/level4_props.h"

namespace esc {

// Binds symbol names to the C++ classes of the rooms, their props and the shared holder, so that a
// clip created by name gets its behaviour. A room's class supplies its tables; a prop's class sets
// up its frames and pressable parts in onCreated. The two meet only through strings and frame
// numbers, so a misspelt symbol name here still compiles. Keep each name bound once, and add a
// line here for each new room or prop class.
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
    // The holder's two symbols are the ones whose names differ from their class names, so a search
    // for the class name won't find the symbol.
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
    // Each level5 builds its own tables through level5Def(). Their frame numbers must agree with
    // the props below: flag use2, for example, restores "boxx" to frame 7, the frame on which
    // r5_boxx offers object4 and object5.
    library.registerClass<level5>("level5");
    // Swapping the names of a working form and its _view would still compile, but would put the
    // pressable parts in the wide views and leave the close-up with drawn ones.
    library.registerClass<r5_ballcupboard>("r5_ballcupboard");
    library.registerClass<r5_ballcupboard_view>("r5_ballcupboard_view");
    // A press on "bally" blocks the room and starts bells 3, 4, 1 and 2 at about 0, 300, 650 and
    // 1000 ms.
    library.registerClass<r5_dingbell>("r5_dingbell");
    // The stand only starts a bell, from frame 2. This class stops it at frame 22 and unblocks the
    // room there, so the ringing depends on both bindings.
    library.registerClass<r5_bell>("r5_bell");
    library.registerClass<r5_scrowcup>("r5_scrowcup");
    library.registerClass<r5_scrowcup_view>("r5_scrowcup_view");
    library.registerClass<r5_keycupboard>("r5_keycupboard");
    library.registerClass<r5_keycupboard_view>("r5_keycupboard_view");
    // Using item 1 blocks the room and sends the table to frame 2; this class steps it on to frame
    // 6, where it unblocks the room and offers object2.
    library.registerClass<r5_table>("r5_table");
    library.registerClass<r5_table_view>("r5_table_view");
    library.registerClass<r5_boxx>("r5_boxx");
    library.registerClass<r5_boxx_view>("r5_boxx_view");
    // The lock ends by showing s19, where the restore row for use4 sets "escapeway" to frame 6,
    // the frame r5_door exits on.
    library.registerClass<r5_lock>("r5_lock");
    library.registerClass<r5_door>("r5_door");
    // Opening this prop, the book or the paper sets ph1, ph2 or ph3, which the panel rows read to
    // choose the frame when the panel is shown again.
    library.registerClass<r5_brbox>("r5_brbox");
    library.registerClass<r5_books>("r5_books");
    library.registerClass<r5_clue>("r5_clue");
    library.registerClass<level4>("level4");
    library.registerClass<r4_clock>("r4_clock");
    library.registerClass<r4_clock_view>("r4_clock_view");
    // Unlike the other room 4 props, this one declares state of its own: two catch marks, both
    // false in a new instance.
    library.registerClass<r4_meter>("r4_meter");
    library.registerClass<r4_bookstall>("r4_bookstall");
    library.registerClass<r4_opener>("r4_opener");
    library.registerClass<r4_tabbottle>("r4_tabbottle");
    library.registerClass<r4_tabbottle_view>("r4_tabbottle_view");
    library.registerClass<r4_holes>("r4_holes");
    library.registerClass<r4_lamp>("r4_lamp");
    library.registerClass<r4_pot>("r4_pot");
    library.registerClass<r4_fire_lighting>("r4_fire_lighting");
    library.registerClass<r4_fire>("r4_fire");
    library.registerClass<r4_fire_view>("r4_fire_view");
    library.registerClass<r4_player>("r4_player");
    library.registerClass<r4_tv>("r4_tv");
    library.registerClass<r4_lock>("r4_lock");
    library.registerClass<r4_door>("r4_door");
    library.registerClass<r4_yboxx>("r4_yboxx");
    library.registerClass<r4_card>("r4_card");
    library.registerClass<r4_blackbook>("r4_blackbook");
    library.registerClass<r4_glass>("r4_glass");
}

}  // namespace esc
