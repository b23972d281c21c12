// Visible latency of the practice window: from a key press sent through XTEST to the first X Damage report over
// the editor whose pixels show the letter's green mark. The real program runs on a private Xvfb server, is logged
// in, opens Training, goes on to text 9 (the longest) and is started; then every letter of the text but the last
// (which would end the run with its question) is pressed on its PC Arabic key position. Space is timed from its
// release, as the window acts on the release of Space.
// Run: build/bench_keylatency build/harfix [passes]   (BENCH_APP_LOG=file keeps the program's output)
#include "harfixconfig.h"
#include "keyboard/keyboardmap.h"
#include "keyboard/scancode.h"
#include "training/handview.h"
#include "training/practising.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

constexpr int TextNumber = 9;
constexpr int NextClicks = TextNumber - 1;
// The X server's keycodes of the PC keys: their set-1 code plus 8.
constexpr int XKeycodeOffset = 8;
// Places in the windows, in window coordinates: the start menu's Training button, the practice window's Next and
// Start buttons, and its editor.
constexpr int TrainingX = 443, TrainingY = 40;
constexpr int NextX = 290, StartX = 405, ButtonY = 544;
constexpr int PractiseWindowWidth = 822;
constexpr int EditorX = 3, EditorY = 41, EditorWidth = 811, EditorHeight = 451;
// The mark colours: the current letter's background, a correct letter's text and background.
constexpr unsigned CurrentBack = 0xff00ff;
constexpr unsigned CorrectFore = 0x00ff00;
constexpr unsigned CorrectBack = 0xa0a0a4;
constexpr unsigned WrongBack = 0xffffff;
// Quiet time that counts as "the window has finished drawing", and the longest wait for a mark.
constexpr double SettleMs = 40;
constexpr double MarkLimitMs = 2000;

double nowMs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The X server and the program of the running pass, ended on any way out.
std::vector<pid_t> Children;

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "bench_keylatency: %s\n", what);
    for (pid_t child : Children) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    std::exit(1);
}

struct Box
{
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool meets(const Box &o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// The letters of text 9 as the program prepares them, with the X keycode of each.
struct Press
{
    int keycode;
    bool blank;
};

std::vector<Press> TextPresses(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTranslator layout;
    if (!layout.load(QStringLiteral(":/tr/lang/ar_en_us.qm")))
        die("no translation file");
    QCoreApplication::installTranslator(&layout);
    practising window(true, TextNumber, TextNumber, nullptr);
    std::vector<Press> presses;
    for (const QStringList &line : qAsConst(window.LetterLines)) {
        for (const QString &letter : line) {
            const bool blank = letter == QLatin1String(" ");
            const int code = blank ? ScanCode::Space : window.KeyModel->CaptionList.indexOf(letter);
            if (code < 0)
                die("a letter of the text has no key");
            presses.push_back({ code + XKeycodeOffset, blank });
        }
    }
    presses.pop_back();
    delete window.FingerWindow.data();
    return presses;
}

class Session
{
public:
    Session(const char *program, const std::string &home)
    {
        int fds[2];
        if (pipe(fds) != 0)
            die("pipe");
        server = fork();
        if (server == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            // BENCH_DISPLAY (":151") names the display to take; otherwise the server takes a free one.
            const char *wanted = getenv("BENCH_DISPLAY");
            if (wanted)
                execlp("Xvfb", "Xvfb", wanted, "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
                    "tcp", static_cast<char *>(nullptr));
            else
                execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                    static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        Children.push_back(server);
        char number[16] = {};
        if (read(fds[0], number, sizeof number - 1) <= 0)
            die("Xvfb did not start");
        close(fds[0]);
        display = std::string(":") + std::to_string(atoi(number));
        dpy = XOpenDisplay(display.c_str());
        if (!dpy)
            die("cannot open the display");
        int error = 0;
        if (!XDamageQueryExtension(dpy, &damageEvent, &error))
            die("no DAMAGE extension");
        int major = 0, minor = 0;
        if (!XTestQueryExtension(dpy, &error, &error, &major, &minor))
            die("no XTEST extension");
        // A key held while a mark is awaited must not repeat.
        XAutoRepeatOff(dpy);

        app = fork();
        if (app == 0) {
            setenv("DISPLAY", display.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
            setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
            setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
            setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
            if (const char *out = getenv("BENCH_APP_LOG"))
                freopen(out, "w", stderr);
            else
                freopen("/dev/null", "w", stderr);
            freopen("/dev/null", "w", stdout);
            execl(program, program, static_cast<char *>(nullptr));
            _exit(127);
        }
        Children.insert(Children.begin(), app);
    }

    ~Session()
    {
        if (damage)
            XDamageDestroy(dpy, damage);
        XCloseDisplay(dpy);
        kill(app, SIGTERM);
        waitpid(app, nullptr, 0);
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        Children.clear();
    }

    // The first viewable top-level window with this title (and this width, when one is given).
    Window waitWindow(const char *title, int width = 0)
    {
        const double end = nowMs() + 30000;
        while (nowMs() < end) {
            Window root = DefaultRootWindow(dpy), parent = 0, *children = nullptr;
            unsigned count = 0;
            Window found = 0;
            if (XQueryTree(dpy, root, &root, &parent, &children, &count)) {
                for (unsigned i = 0; i < count && !found; ++i) {
                    XWindowAttributes attributes;
                    char *name = nullptr;
                    if (XGetWindowAttributes(dpy, children[i], &attributes) && attributes.map_state == IsViewable
                        && (width == 0 || attributes.width == width) && XFetchName(dpy, children[i], &name) && name) {
                        if (std::strcmp(name, title) == 0)
                            found = children[i];
                        XFree(name);
                    }
                }
                XFree(children);
            }
            if (found)
                return found;
            usleep(20000);
        }
        die("a window did not show");
    }

    void key(int keycode, bool down)
    {
        XTestFakeKeyEvent(dpy, unsigned(keycode), down, CurrentTime);
        XFlush(dpy);
    }

    void tap(int keycode)
    {
        key(keycode, true);
        key(keycode, false);
        XSync(dpy, False);
        usleep(30000);
    }

    void click(Window window, int x, int y)
    {
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(dpy, DefaultScreen(dpy), rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
        XSync(dpy, False);
    }

    void focus(Window window)
    {
        XSetInputFocus(dpy, window, RevertToParent, CurrentTime);
        XSync(dpy, False);
    }

    void watch(Window window)
    {
        target = window;
        damage = XDamageCreate(dpy, window, XDamageReportRawRectangles);
        XSync(dpy, False);
    }

    // Waits for the next damage report over the window; false when none came in time.
    bool nextDamage(double untilMs, Box *area, double *when)
    {
        for (;;) {
            while (XPending(dpy)) {
                XEvent event;
                XNextEvent(dpy, &event);
                if (event.type == damageEvent + XDamageNotify) {
                    *when = nowMs();
                    const auto *notify = reinterpret_cast<XDamageNotifyEvent *>(&event);
                    *area = { notify->area.x, notify->area.y, notify->area.width, notify->area.height };
                    return true;
                }
            }
            const double left = untilMs - nowMs();
            if (left <= 0)
                return false;
            pollfd wait { ConnectionNumber(dpy), POLLIN, 0 };
            poll(&wait, 1, int(left) + 1);
        }
    }

    // Waits until the window has drawn nothing for the settle time.
    void settle(double quietMs = SettleMs)
    {
        Box area;
        double when = 0;
        while (nextDamage(nowMs() + quietMs, &area, &when)) { }
    }

    // The pixels of a rectangle of the watched window, as 0xRRGGBB.
    std::vector<unsigned> grab(const Box &box)
    {
        XImage *image = XGetImage(dpy, target, box.x, box.y, unsigned(box.w), unsigned(box.h), AllPlanes, ZPixmap);
        if (!image)
            die("XGetImage failed");
        std::vector<unsigned> pixels(size_t(box.w) * size_t(box.h));
        for (int y = 0; y < box.h; ++y)
            for (int x = 0; x < box.w; ++x)
                pixels[size_t(y) * size_t(box.w) + size_t(x)] = unsigned(XGetPixel(image, x, y)) & 0xffffff;
        XDestroyImage(image);
        return pixels;
    }

private:
    pid_t server = 0;
    pid_t app = 0;
    std::string display;
    Display *dpy = nullptr;
    int damageEvent = 0;
    Damage damage = 0;
    Window target = 0;
};

const Box Editor { EditorX, EditorY, EditorWidth, EditorHeight };

// The box of the current letter: the pixels of the current mark's background in the editor.
Box CurrentLetter(Session &session)
{
    const std::vector<unsigned> pixels = session.grab(Editor);
    int left = EditorWidth, top = EditorHeight, right = -1, bottom = -1;
    for (int y = 0; y < EditorHeight; ++y) {
        for (int x = 0; x < EditorWidth; ++x) {
            if (pixels[size_t(y) * EditorWidth + size_t(x)] != CurrentBack)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return { EditorX + left, EditorY + top, right - left + 1, bottom - top + 1 };
}

// What a box of the editor shows of the marks: pixels of the current mark's background, of correct text and of the
// wrong mark's background, and of correct text in the columns of the letter itself.
struct Marks
{
    long current = 0, correct = 0, wrong = 0, letterCorrect = 0;
    std::vector<unsigned> pixels;
};

Marks MarksIn(Session &session, const Box &box, const Box &letter)
{
    Marks marks;
    marks.pixels = session.grab(box);
    marks.current = std::count(marks.pixels.begin(), marks.pixels.end(), CurrentBack);
    marks.correct = std::count(marks.pixels.begin(), marks.pixels.end(), CorrectFore);
    marks.wrong = std::count(marks.pixels.begin(), marks.pixels.end(), WrongBack);
    const int first = std::max(0, letter.x - box.x), last = std::min(box.w, letter.x + letter.w - box.x);
    for (int y = 0; y < box.h; ++y)
        for (int x = first; x < last; ++x)
            marks.letterCorrect += marks.pixels[size_t(y) * size_t(box.w) + size_t(x)] == CorrectFore;
    return marks;
}

// Whether the typed letter shows marked correct. A letter may move when it joins its neighbour (a joined pair is
// drawn as one glyph once both carry the same mark), so a letter is judged on its whole row: the row changed, no
// wrong mark, and more green text in the row or in the letter's own columns; joining may shrink the neighbour's
// green form by more than the letter adds (a final ي becomes the small medial one before د). A blank is judged on
// its own box: the current mark gone and no wrong mark.
bool ShowsCorrectMark(const Marks &before, const Marks &now, bool blank)
{
    if (now.wrong > before.wrong)
        return false;
    if (blank)
        return now.current <= before.current / 2;
    return now.pixels != before.pixels && (now.correct > before.correct || now.letterCorrect > before.letterCorrect);
}

// The box judged for a press: the letter's row for a letter, its own box for a blank.
Box JudgedBox(const Box &letter, bool blank)
{
    return blank ? letter : Box { EditorX, letter.y, EditorWidth, letter.h };
}

// Row fingerprints of the editor, to tell by how much its content scrolled.
std::vector<unsigned long long> RowPrints(Session &session)
{
    const std::vector<unsigned> pixels = session.grab(Editor);
    std::vector<unsigned long long> prints(EditorHeight);
    for (int y = 0; y < EditorHeight; ++y) {
        unsigned long long h = 1469598103934665603ULL;
        for (int x = 0; x < EditorWidth; ++x)
            h = (h ^ pixels[size_t(y) * EditorWidth + size_t(x)]) * 1099511628211ULL;
        prints[size_t(y)] = h;
    }
    return prints;
}

// By how many pixels the content moved up between the two pictures (down when negative). Each row that occurs once
// in the picture before and is found again after votes for its shift; the most votes win, none means no scroll. Rows
// that repeat (the gaps between the lines and the padding, all alike but for the frame) match under many shifts and
// tell nothing: counted, they made a scroll by one line of a font with tall gaps look like no scroll at all.
int ScrollOf(const std::vector<unsigned long long> &before, const std::vector<unsigned long long> &after)
{
    std::unordered_map<unsigned long long, int> rowOf;
    for (int y = 0; y < int(before.size()); ++y) {
        const auto found = rowOf.emplace(before[size_t(y)], y);
        if (!found.second)
            found.first->second = -1;
    }
    std::map<int, int> votes;
    for (int y = 0; y < int(after.size()); ++y) {
        const auto found = rowOf.find(after[size_t(y)]);
        if (found != rowOf.end() && found->second >= 0)
            ++votes[found->second - y];
    }
    int best = 0, bestVotes = 0;
    for (const auto &vote : votes) {
        if (vote.second > bestVotes) {
            bestVotes = vote.second;
            best = vote.first;
        }
    }
    return best;
}

double At(const std::vector<double> &sorted, double share)
{
    return sorted[std::min(sorted.size() - 1, size_t(share * double(sorted.size())))];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        die("usage: bench_keylatency path/to/harfix [passes]");
    Q_INIT_RESOURCE(harfix);
    const char *program = argv[1];
    const int passes = argc > 2 ? std::max(1, atoi(argv[2])) : 2;
    const std::vector<Press> presses = TextPresses(1, argv);
    const std::string password = HARFIX_DEFAULT_PASSWORD;
    std::fprintf(stderr, "presses per pass: %zu\n", presses.size());

    std::vector<double> samples;
    std::vector<int> missed;
    int green = 0, total = 0;
    for (int pass = 0; pass < passes; ++pass) {
        QTemporaryDir home;
        Session session(program, home.path().toStdString());
        const Window login = session.waitWindow("Login");
        usleep(300000);
        session.focus(login);
        for (char digit : password)
            session.tap((digit == '0' ? 11 : digit - '0' + 1) + XKeycodeOffset);
        session.tap(ScanCode::Enter + XKeycodeOffset);
        const Window menu = session.waitWindow("Harfix Start Menu");
        usleep(300000);
        session.click(menu, TrainingX, TrainingY);
        const Window practice = session.waitWindow("Dialog", PractiseWindowWidth);
        usleep(500000);
        session.watch(practice);
        for (int i = 0; i < NextClicks; ++i) {
            session.click(practice, NextX, ButtonY);
            session.settle(150);
        }
        session.click(practice, StartX, ButtonY);
        session.settle(300);
        session.focus(practice);
        session.settle(300);

        std::vector<unsigned long long> prints = RowPrints(session);
        for (const Press &press : presses) {
            ++total;
            session.settle();
            const Box letter = CurrentLetter(session);
            if (letter.empty())
                die("no current mark in the editor");
            const Marks before = MarksIn(session, JudgedBox(letter, press.blank), letter);
            if (press.blank) {
                session.key(press.keycode, true);
                session.settle();
            }
            const double start = nowMs();
            session.key(press.keycode, !press.blank);
            bool seen = false;
            Box area;
            double when = 0;
            while (!seen && session.nextDamage(start + MarkLimitMs, &area, &when)) {
                if (!area.meets(Editor))
                    continue;
                // A repaint of most of the editor may be a scroll: the letter then sits higher (or lower) by the
                // scroll.
                Box place = JudgedBox(letter, press.blank);
                if (area.h > EditorHeight / 2) {
                    place.y -= ScrollOf(prints, RowPrints(session));
                    // Scrolled out of the editor, the letter may come back with a later repaint.
                    if (place.y < EditorY || place.y + place.h > EditorY + EditorHeight)
                        continue;
                }
                const Box moved { letter.x, place.y, letter.w, letter.h };
                seen = area.meets(place) && ShowsCorrectMark(before, MarksIn(session, place, moved), press.blank);
            }
            if (!press.blank)
                session.key(press.keycode, false);
            if (seen) {
                ++green;
                samples.push_back(when - start);
            } else {
                missed.push_back(total);
            }
            session.settle();
            prints = RowPrints(session);
        }
        std::fprintf(stderr, "pass %d: %zu presses\n", pass + 1, presses.size());
    }
    if (samples.empty())
        die("no press turned green");
    std::sort(samples.begin(), samples.end());
    std::printf("presses: %d, turned green: %d\n", total, green);
    if (!missed.empty()) {
        std::printf("no green letter seen at press");
        for (const int press : missed)
            std::printf(" %d", press);
        std::printf(" (counted over all passes, %zu a pass)\n", presses.size());
    }
    std::printf("key press to green letter on screen: p50 %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms\n",
        At(samples, 0.5), At(samples, 0.9), At(samples, 0.99), samples.back());
    return green == total ? 0 : 2;
}
