#include "features/table_categories/view/painted/table_card_face.h"

#include "core/helpers/color_helper.h"
#include "features/table_categories/viewmodel/table_plan_models.h"

#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QMutex>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <limits>
#include <optional>

namespace {

const QString iconGlyph = QStringLiteral("table_restaurant");

const QColor borderColor(0xE0, 0xE0, 0xE0);

QFont textFont(qreal pixelSize, QFont::Weight weight)
{
    // The application's font, as a Text that names no family takes it.
    QFont font = QGuiApplication::font();
    font.setPixelSize(int(pixelSize));
    font.setWeight(weight);
    return font;
}

QFont iconFont(int pixelSize)
{
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(pixelSize);
    return font;
}

QTextOption layoutOption(QTextOption::WrapMode wrap, Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(wrap);
    // As Qt Quick's Text lays text out for its own rendering.
    option.setUseDesignMetrics(true);
    return option;
}

const QString ellipsis = QStringLiteral("\u2026");

// `text` laid out on one line as a Text lays it out.
struct OneLine {
    QTextLayout layout;
    QTextLine line;
    OneLine(const QString &text, const QFont &font) : layout(text, font)
    {
        layout.setTextOption(layoutOption(QTextOption::NoWrap, Qt::AlignLeft));
        layout.beginLayout();
        line = layout.createLine();
        if (line.isValid()) {
            line.setLineWidth(std::numeric_limits<qreal>::max() / 4);
            line.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
    }
    qreal naturalWidth() const { return line.isValid() ? line.naturalTextWidth() : 0; }
};

// `text` cut where it would pass `width`, ending in "…", as a one-line Text cuts it.
QString elided(const QString &text, const QFont &font, qreal width)
{
    const OneLine whole(text, font);
    if (whole.naturalWidth() <= width)
        return text;
    const qreal ellipsisWidth = OneLine(ellipsis, font).naturalWidth();
    for (int at = text.size(); at > 0; at = whole.layout.previousCursorPosition(at)) {
        if (whole.line.cursorToX(at) + ellipsisWidth <= width)
            return text.left(at) + ellipsis;
    }
    return ellipsis;
}

// `text` on one line, cut with "…" where it would pass `elideWidth`.
TableCardFace::Laid layOutLine(const QString &text, const QFont &font, std::optional<qreal> elideWidth)
{
    TableCardFace::Laid laid;
    laid.shown = elideWidth ? elided(text, font, *elideWidth) : text;
    const OneLine shown(laid.shown, font);
    if (shown.line.isValid()) {
        laid.width = shown.line.naturalTextWidth();
        laid.height = shown.line.height();
    }
    laid.runs = shown.layout.glyphRuns();
    return laid;
}

// The short texts (time, course, amount, icon) repeat from card to card: each is laid out once.
// `fontKey` names the font (its family, size and weight) cheaply.
std::shared_ptr<const TableCardFace::Laid> sharedLine(const QString &text, const QFont &font, QStringView fontKey,
                                                      std::optional<qreal> elideWidth = std::nullopt)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const TableCardFace::Laid>> laidOut;
    QString key;
    key.reserve(text.size() + fontKey.size() + 12);
    key += fontKey;
    key += u'\x1f';
    if (elideWidth)
        key += QString::number(*elideWidth, 'f', 3);
    key += u'\x1f';
    key += text;
    QMutexLocker lock(&mutex);
    if (const auto found = laidOut.constFind(key); found != laidOut.cend())
        return *found;
    // Enough for every distinct time, course and amount on a floor; a long night starts afresh.
    if (laidOut.size() > 2000)
        laidOut.clear();
    auto laid = std::make_shared<const TableCardFace::Laid>(layOutLine(text, font, elideWidth));
    laidOut.insert(key, laid);
    return laid;
}

// The name: wrapped at word boundaries over `width`, centred, at most `maxLines` lines. A name
// that runs on (more lines, or a word wider than the card) is not laid out here: `runsOn` is set
// and only its height, that of the lines shown, is worked out.
TableCardFace::Laid layOutName(const QString &text, const QFont &font, qreal width, int maxLines, bool &runsOn)
{
    TableCardFace::Laid laid;
    QTextLayout layout(text, font);
    layout.setTextOption(layoutOption(QTextOption::WordWrap, Qt::AlignHCenter));
    layout.beginLayout();
    qreal y = 0;
    int count = 0;
    runsOn = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (count == maxLines) {
            runsOn = true;
            break;
        }
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++count;
        if (line.naturalTextWidth() > width)
            runsOn = true;
    }
    layout.endLayout();
    laid.height = y;
    if (runsOn)
        return laid;
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        laid.width = std::max(laid.width, line.naturalTextWidth());
    }
    laid.runs = layout.glyphRuns();
    laid.shown = lines.join(u'\n');
    return laid;
}

// The name as laid out for a card: the same names come back with every reload and search.
std::shared_ptr<const TableCardFace::Laid> sharedName(const QString &name, qreal pixelSize, bool bold, qreal width, int maxLines)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const TableCardFace::Laid>> laidOut;
    QString key;
    key.reserve(name.size() + 24);
    key += QString::number(int(pixelSize));
    key += bold ? u'b' : u'r';
    key += QString::number(width, 'f', 3);
    key += u'/';
    key += QString::number(maxLines);
    key += u'\x1f';
    key += name;
    QMutexLocker lock(&mutex);
    if (const auto found = laidOut.constFind(key); found != laidOut.cend())
        return *found;
    if (laidOut.size() > 2000)
        laidOut.clear();
    bool runsOn = false;
    TableCardFace::Laid laid = layOutName(name, textFont(pixelSize, bold ? QFont::Bold : QFont::Normal), width, maxLines, runsOn);
    laid.runsOn = runsOn;
    auto shared = std::make_shared<const TableCardFace::Laid>(std::move(laid));
    laidOut.insert(key, shared);
    return shared;
}

// Half of a width or height as an anchor centres on it: an odd whole part takes the larger half,
// so that what is centred lands on whole pixels.
qreal halfOf(qreal extent) { return int(extent) % 2 ? (extent + 1) / 2 : extent / 2; }

void drawAt(QPainter *painter, const TableCardFace::Laid &laid, QPointF topLeft)
{
    for (const QGlyphRun &run : laid.runs)
        painter->drawGlyphRun(topLeft, run);
}

} // namespace

TableCardFace::TableCardFace(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(false);
}

TableCardFace::~TableCardFace() = default;

void TableCardFace::changed()
{
    m_laidOut = false;
    polish();
    update();
    Q_EMIT faceChanged();
}

void TableCardFace::setFontSize(qreal fontSize)
{
    if (m_fontSize == fontSize)
        return;
    m_fontSize = fontSize;
    changed();
}

void TableCardFace::setRows(TableListModel *rows)
{
    if (m_rows == rows)
        return;
    disconnect(m_rowChanges);
    m_rows = rows;
    if (rows) {
        // A row changed in place (a reload with the same tables) shows at once.
        m_rowChanges = connect(rows, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &first, const QModelIndex &last) {
            if (m_index >= first.row() && m_index <= last.row())
                readRow();
        });
    }
    readRow();
    Q_EMIT rowChanged();
}

void TableCardFace::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    readRow();
    Q_EMIT rowChanged();
}

void TableCardFace::readRow()
{
    const TableListModel::Row *row = m_rows ? m_rows->rowAt(m_index) : nullptr;
    if (!row)
        return;
    const bool changes = m_tableId != row->tableId || m_categoryId != row->categoryId || m_name != row->name
                         || m_hasTempName != row->hasTempName || m_isFree != row->isFree || m_color != row->color
                         || m_isDark != row->isDark || m_course != row->course || m_amount != row->amount;
    const QString elapsed = TableListModel::elapsedText(*row);
    if (!changes && elapsed == m_elapsed)
        return;
    m_tableId = row->tableId;
    m_categoryId = row->categoryId;
    m_name = row->name;
    m_hasTempName = row->hasTempName;
    m_isFree = row->isFree;
    if (m_color != row->color) {
        m_color = row->color;
        m_background = string_helper::colorFromHex(m_color);
        setOpaquePainting(m_background.alpha() == 255);
    }
    m_isDark = row->isDark;
    m_elapsed = elapsed;
    m_course = row->course;
    m_amount = row->amount;
    changed();
}

void TableCardFace::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        changed();
}

bool TableCardFace::roomy() const
{
    // Room for two lines of name between the top and bottom lines only on larger cards.
    return m_isFree || height() >= 120;
}

void TableCardFace::layOut() const
{
    if (m_laidOut)
        return;
    m_laidOut = true;
    const bool inUse = !m_isFree;
    const int iconSize = roomy() ? 28 : 22;
    m_icon = sharedLine(iconGlyph, iconFont(iconSize), iconSize == 28 ? u"icon28" : u"icon22");
    m_nameText = sharedName(m_name, m_fontSize, !m_hasTempName, width() - 8, roomy() ? 2 : 1);
    m_nameRunsOn = m_nameText->runsOn;
    m_elapsedText = inUse ? sharedLine(m_elapsed, textFont(12, QFont::Normal), u"12") : nullptr;
    m_amountText = inUse ? sharedLine(m_amount, textFont(12, QFont::DemiBold), u"12b") : nullptr;
    if (inUse) {
        // Between the left edge and the amount.
        const qreal amountWidth = m_amountText->width;
        const qreal courseWidth = std::max<qreal>(0, width() - 5 - amountWidth - 4 - 5);
        const bool small = width() < 110;
        m_courseText = sharedLine(m_course, textFont(small ? 10 : 11, QFont::Normal), small ? u"10" : u"11", courseWidth);
    } else {
        m_courseText = nullptr;
    }
}

void TableCardFace::updatePolish()
{
    // Laid out once all that changed is in, before the frame that draws it.
    layOut();
    if (!m_nameRunsOn || m_runOnName)
        return;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    // One component for every card of the run; the Text is made once for a card and follows
    // its name from then on (hidden while the name fits).
    static QPointer<QQmlComponent> runOnNameText;
    if (!runOnNameText || runOnNameText->engine() != engine)
        runOnNameText = new QQmlComponent(engine, QUrl(QStringLiteral("qrc:/Pellory/TableCardRunOnName.qml")), engine);
    m_runOnName = qobject_cast<QQuickItem *>(runOnNameText->createWithInitialProperties({{QStringLiteral("card"), QVariant::fromValue(this)}},
                                                                                         qmlContext(this)));
    if (m_runOnName)
        m_runOnName->setParentItem(this);
    else
        qWarning() << "table card: the name's Text cannot be made:" << runOnNameText->errorString();
}

void TableCardFace::paint(QPainter *painter)
{
    layOut();
    const qreal w = width();
    const qreal h = height();
    // The border drawn inside the card on whole pixels, as a Rectangle's is: the colour inside,
    // then the four edges.
    const int pixelsWide = qCeil(w);
    const int pixelsHigh = qCeil(h);
    if (pixelsWide > 2 && pixelsHigh > 2) {
        painter->fillRect(QRect(1, 1, pixelsWide - 2, pixelsHigh - 2), m_background);
        painter->fillRect(QRect(0, 0, pixelsWide, 1), borderColor);
        painter->fillRect(QRect(0, pixelsHigh - 1, pixelsWide, 1), borderColor);
        painter->fillRect(QRect(0, 1, 1, pixelsHigh - 2), borderColor);
        painter->fillRect(QRect(pixelsWide - 1, 1, 1, pixelsHigh - 2), borderColor);
    } else {
        painter->fillRect(QRect(0, 0, pixelsWide, pixelsHigh), borderColor);
    }

    painter->setPen(m_isDark ? Qt::white : Qt::black);
    drawAt(painter, *m_icon, QPointF(halfOf(w) - halfOf(m_icon->width), nameTop() - qCeil(m_icon->height)));
    if (!m_nameRunsOn)
        drawAt(painter, *m_nameText, QPointF(4, nameTop()));
    if (m_isFree)
        return;
    drawAt(painter, *m_elapsedText, QPointF(w - 5 - m_elapsedText->width, 3));
    const qreal amountHeight = qCeil(m_amountText->height);
    const qreal amountY = h - 3 - amountHeight;
    drawAt(painter, *m_amountText, QPointF(w - 5 - m_amountText->width, amountY));
    // Centred on the amount's line.
    drawAt(painter, *m_courseText, QPointF(5, amountY + halfOf(amountHeight) - halfOf(qCeil(m_courseText->height))));
}

bool TableCardFace::nameRunsOn() const
{
    layOut();
    return m_nameRunsOn;
}

qreal TableCardFace::nameTop() const
{
    layOut();
    // The icon and the name below it, centred together.
    const qreal iconHeight = qCeil(m_icon->height);
    return std::round((height() - iconHeight - qCeil(m_nameText->height)) / 2) + iconHeight;
}

QString TableCardFace::drawnElapsed() const
{
    layOut();
    return m_elapsedText ? m_elapsedText->shown : QString();
}

QString TableCardFace::drawnName() const
{
    layOut();
    return m_nameText->shown;
}

QString TableCardFace::drawnCourse() const
{
    layOut();
    return m_courseText ? m_courseText->shown : QString();
}

QString TableCardFace::drawnAmount() const
{
    layOut();
    return m_amountText ? m_amountText->shown : QString();
}

void TableCardFace::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    event->accept();
}

void TableCardFace::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tap = m_pressed && contains(event->position());
    m_pressed = false;
    event->accept();
    if (tap)
        Q_EMIT tapped();
}

void TableCardFace::mouseUngrabEvent()
{
    // A flick took the press over: no tap.
    m_pressed = false;
}
