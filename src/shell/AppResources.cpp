/*
 * Hands out the built-in pictures by name. Each accessor keeps its own static slot, made on its
 * first call, and passes it to shared() or scaled(), which register the compiled-in resources
 * before asking the slot for its picture. Without that step the ":/pictures/" paths might not
 * resolve.
 */
#include "shell/AppResources.h"

#include "shell/ScaledPicture.h"
#include "shell/SharedPicture.h"

// The pictures are compiled into the app library; a static library's resource
// object is only linked in when something names it, which this does.
static void registerPictures()
{
    // The static's initialiser runs once, on the first call, so later requests cost only a check.
    // The function stands outside the namespace because Q_INIT_RESOURCE declares the resource's
    // function and cannot be used inside one.
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace AppResources {

namespace {

QPixmap shared(SharedPicture& slot)
{
    registerPictures();
    return slot.picture();
}

QPixmap scaled(ScaledPicture& slot, const QSize& pixels)
{
    registerPictures();
    return slot.picture(pixels);
}

} // namespace

QPixmap Ostrel_Logo()
{
    static SharedPicture slot(QStringLiteral(":/pictures/Ostrel_Logo.png"));
    return shared(slot);
}

QPixmap Ostrel_Logo(const QSize& pixels)
{
    // This slot is separate from the one in the overload without a size, so the two share no
    // loaded picture through this code.
    static ScaledPicture slot({QStringLiteral(":/pictures/Ostrel_Logo.png"),
                               QStringLiteral(":/pictures/Ostrel_Logo-small.png"),
                               QStringLiteral(":/pictures/Ostrel_Logo-145x40.png")});
    return scaled(slot, pixels);
}

QPixmap camera()
{
    static SharedPicture slot(QStringLiteral(":/pictures/camera.png"));
    return shared(slot);
}

QPixmap cmd_FillHeight()
{
    static SharedPicture slot(QStringLiteral(":/pictures/cmd_FillHeight.png"));
    return shared(slot);
}

QPixmap cmd_FillWidth()
{
    static SharedPicture slot(QStringLiteral(":/pictures/cmd_FillWidth.png"));
    return shared(slot);
}

QPixmap GoBacksmall()
{
    static SharedPicture slot(QStringLiteral(":/pictures/GoBack-small.png"));
    return shared(slot);
}

QPixmap GoForwardsmall()
{
    static SharedPicture slot(QStringLiteral(":/pictures/GoForward-small.png"));
    return shared(slot);
}

QPixmap Launch22()
{
    static SharedPicture slot(QStringLiteral(":/pictures/Launch-22.jpg"));
    return shared(slot);
}

QPixmap ParvelondeICN()
{
    static SharedPicture slot(QStringLiteral(":/pictures/ParvelondeICN.png"));
    return shared(slot);
}

QPixmap ParvelondeICN(const QSize& pixels)
{
    static ScaledPicture slot({QStringLiteral(":/pictures/ParvelondeICN.png")});
    return scaled(slot, pixels);
}

} // namespace AppResources
