/*
 * Implements the core's drawing canvas on a QPainter, with text converted from CP1252. Fonts are
 * built from FontSpec by MakeFont and cached by spec. The canvas keeps its own text colour,
 * background and clip region, and applies them on each call. Clipping starts at the update rect:
 * ExcludeClip removes areas from it one at a time, and ResetClip goes back to the whole rect.
 */
#include "gui/draw/QtCanvas.h"

#include "platform/Cp1252.h"

#include <QFontMetrics>
#include <QHash>
#include <QPixmap>

// Resources of a static library are registered by hand (outside any namespace).
static void RegisterDrawResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace.
    Q_INIT_RESOURCE(draw);
}

namespace tq::gui {

namespace {
QColor ToQ(Color c) {
    return QColor(c.r, c.g, c.b);
}
QRect ToQ(const Rect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}
} // namespace

QString FromCp1252(std::string_view text) {
    const std::string utf8 = Cp1252ToUtf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Maps the faces named by the stored specs to fonts commonly present on Linux; any other face is
// passed through as it is.
QString MappedFace(const std::string& face) {
    if (face == "Arial") return QStringLiteral("Liberation Sans");
    if (face == "Courier New") return QStringLiteral("Liberation Mono");
    if (face == "MS Sans Serif") return QStringLiteral("Sans Serif");
    return QString::fromStdString(face);
}

QFont MakeFont(const FontSpec& spec) {
    static QHash<QString, QFont> cache;
    // The key holds every spec field that changes the font, for example "Arial/15/6/400" or
    // "Arial/15/6/700iu". The cache is never emptied.
    const QString key = QString::fromStdString(spec.face) + QLatin1Char('/') + QString::number(spec.height) +
                        QLatin1Char('/') + QString::number(spec.width) + QLatin1Char('/') +
                        QString::number(spec.weight) + (spec.italic ? "i" : "") + (spec.underline ? "u" : "");
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;

    QFont f(MappedFace(spec.face));
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    // The height asked for is the character cell (ascent + descent); the pixel size is the em.
    int px = std::max(1, spec.height);
    f.setPixelSize(px);
    // Shrinks the em one pixel at a time, at most eight steps and never below 1 px, until the cell
    // fits the requested height. For a height of 15, a 15 px em with a 17 px cell is tried at 14,
    // then 13, and so on.
    for (int i = 0; i < 8 && QFontMetrics(f).height() > spec.height && px > 1; ++i) f.setPixelSize(--px);
    f.setWeight(spec.weight >= 700 ? QFont::Bold : spec.weight >= 600 ? QFont::DemiBold : QFont::Normal);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    // Horizontal stretch as a percentage of the natural average width, kept between 50 and 200. A
    // width of 6 against a natural 7 gives 600/7 = 85. A width of 0 keeps the natural width.
    if (spec.width > 0) {
        const int natural = QFontMetrics(f).averageCharWidth();
        if (natural > 0) f.setStretch(std::clamp(100 * spec.width / natural, 50, 200));
    }
    cache.insert(key, f);
    return f;
}

QtCanvas::QtCanvas(QPainter& painter, const Rect& update)
    : painter_(painter), update_(update), clip_(ToQ(update)) {
    // Clipping starts as the whole update rect.
    painter_.setClipRegion(clip_);
}

void QtCanvas::FillRect(const Rect& r, Color c) {
    painter_.fillRect(ToQ(r), ToQ(c));
}

// The frame is four filled strips of w pixels inside r. The bottom and right strips end just
// before r.bottom and r.right, so adjacent frames do not overlap by a pixel.
void QtCanvas::FrameRect(const Rect& r, Color c, int penWidth) {
    const int w = std::max(1, penWidth);
    const QColor q = ToQ(c);
    painter_.fillRect(QRect(r.left, r.top, r.Width(), w), q);
    painter_.fillRect(QRect(r.left, r.bottom - w, r.Width(), w), q);
    painter_.fillRect(QRect(r.left, r.top, w, r.Height()), q);
    painter_.fillRect(QRect(r.right - w, r.top, w, r.Height()), q);
}

void QtCanvas::DrawLine(Point from, Point to, Color c, int penWidth, PenStyle style) {
    QPen pen(ToQ(c));
    pen.setWidth(std::max(1, penWidth));
    // Flat caps stop a line from running past its end points by half the pen width.
    pen.setCapStyle(Qt::FlatCap);
    if (style == PenStyle::Dotted) pen.setStyle(Qt::DotLine);
    painter_.setPen(pen);
    painter_.drawLine(from.x, from.y, to.x, to.y);
}

void QtCanvas::SelectFont(const FontSpec& font) {
    painter_.setFont(MakeFont(font));
}

FontMetrics QtCanvas::Metrics() {
    const QFontMetrics fm(painter_.font());
    FontMetrics m;
    m.ascent = fm.ascent();
    m.descent = fm.descent();
    m.height = fm.height();
    m.externalLeading = fm.leading();
    m.averageCharWidth = fm.averageCharWidth();
    m.maxCharWidth = fm.maxWidth();
    return m;
}

int QtCanvas::TextWidth(std::string_view text) {
    return QFontMetrics(painter_.font()).horizontalAdvance(FromCp1252(text));
}

void QtCanvas::SetTextColor(Color c) {
    text_ = ToQ(c);
}

void QtCanvas::SetTextBackground(Color c, bool opaque) {
    background_ = ToQ(c);
    opaque_ = opaque;
}

// p is the top-left of the text cell; the baseline is ascent pixels below it. The opaque
// background covers the text's advance times the cell height.
void QtCanvas::DrawText(Point p, std::string_view text) {
    const QString s = FromCp1252(text);
    const QFontMetrics fm(painter_.font());
    if (opaque_) painter_.fillRect(QRect(p.x, p.y, fm.horizontalAdvance(s), fm.height()), background_);
    // The pen is set again before every text call because DrawLine changes it.
    painter_.setPen(text_);
    painter_.drawText(p.x, p.y + fm.ascent(), s);
}

void QtCanvas::DrawTextInRect(const Rect& r, std::string_view text, TextAlign align, bool clip) {
    const QString s = FromCp1252(text);
    int flags = Qt::AlignTop | Qt::TextSingleLine;
    flags |= align == TextAlign::Left     ? Qt::AlignLeft
             : align == TextAlign::Centre ? Qt::AlignHCenter
                                          : Qt::AlignRight;
    // Without TextDontClip, Qt cuts the text off at r.
    if (!clip) flags |= Qt::TextDontClip;
    if (opaque_) painter_.fillRect(ToQ(r), background_);
    painter_.setPen(text_);
    painter_.drawText(ToQ(r), flags, s);
}

void QtCanvas::ExcludeClip(const Rect& r) {
    // Exclusions add up until ResetClip.
    clip_ = clip_.subtracted(QRegion(ToQ(r)));
    painter_.setClipRegion(clip_);
}

void QtCanvas::ResetClip() {
    clip_ = QRegion(ToQ(update_));
    painter_.setClipRegion(clip_);
}

void QtCanvas::DrawIcon(Point p, std::string_view name) {
    // Registers the resources once, on the first icon drawn.
    static const bool registered = (RegisterDrawResources(), true);
    (void)registered;
    static QHash<QString, QPixmap> icons;
    const QString key = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    auto it = icons.find(key);
    // A failed load is cached too, as a null pixmap, so a missing icon is looked up once and then
    // skipped every time.
    if (it == icons.end())
        it = icons.insert(key, QPixmap(QStringLiteral(":/icons/") + key + QStringLiteral(".xpm")));
    if (!it->isNull()) painter_.drawPixmap(p.x, p.y, *it);
}

} // namespace tq::gui
