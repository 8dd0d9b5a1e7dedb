// The shell's symbol classes.
#include "shell/register.h"

#include "shell/mainclass.h"
#include "shell/preloader.h"
#include "shell/social_button.h"

namespace esc {
void registerShellClasses(SymbolLibrary& library) {
    library.registerClass<Mainclass>("Mainclass");
    library.registerClass<PreloaderClass>("PreloaderClass");
    library.registerClass<SocialButton>("SocialButton");
}
}  // namespace esc
