// The shell's symbol classes.
#include "shell/register.h"

#include "shell/mainclass.h"

namespace esc {
void registerShellClasses(SymbolLibrary& library) { library.registerClass<Mainclass>("Mainclass"); }
}  // namespace esc
