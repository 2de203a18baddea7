// Information-window templates from arbitrary bytes: no crash, no hang; a
// valid template fits the setup's information text and saves to a
// template that loads back the same.
#include "settings/InfoTemplate.h"
#include "setup/Setup.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace settings::infowindow;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const TemplateLoad load = parseTemplate(bytes);
    // Only a refused template names a character the unit cannot show.
    if (load.valid && !load.unshownCharacter.isEmpty())
        std::abort();
    if (!load.valid)
        return 0;
    // The page shows the header in its two boxes, 38 characters at most.
    const HeaderBoxes boxes = headerBoxes(load.info.header);
    const InfoText shown{boxes.name + boxes.rest, load.info.lines};
    setup::Setup project;
    if (!project.infoText().SetText(joinInfoText(shown)))
        std::abort();
    const TemplateLoad again = parseTemplate(templateBytes(shown));
    if (!again.valid || !(again.info == shown))
        std::abort();
    return 0;
}
