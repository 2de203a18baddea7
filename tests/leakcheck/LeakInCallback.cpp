// Leaks objects of ours inside event-loop callbacks, the way a slot or a timer
// would. The leak check must report them: tests/lsan.supp may suppress named
// allocations of Qt, never everything that has Qt on its stack, and every
// allocation made in a callback has.
#include <QCoreApplication>
#include <QTimer>

namespace {

struct OurObject {
    int payload[16] = {};
};

void leakOneObjectFromACallback()
{
    auto *object = new OurObject;
    object->payload[0] = 1;
    volatile int used = object->payload[0];
    (void)used;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Several, so that a stale copy of one pointer left in memory cannot
    // make the check miss them all.
    for (int i = 0; i < 3; ++i)
        QTimer::singleShot(0, &app, &leakOneObjectFromACallback);
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
