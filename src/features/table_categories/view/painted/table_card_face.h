#pragma once
// One table of the plan, drawn as one item: its colour with a light grey border, and on it the
// table icon and name, and for a table in use the time since its order was opened (top right),
// the course reached and the amount due (bottom). A free table shows only the icon and the name,
// centred. Every text is white on a dark colour and black on a light one.
//
// A plan shows hundreds of these. As separate Text items the five texts were most of what a card
// cost to make and to draw; here each text is laid out once per change of what it shows (the
// short ones, which repeat from card to card, once for all cards) and the card is painted in one
// go. What is drawn is laid out as Qt Quick's Text lays it out (design metrics, the name wrapped
// at word boundaries, the course elided), so the card looks the same.
//
// A tap (press and release on the card, not taken over by a flick) emits tapped().
#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QQuickPaintedItem>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <QPointer>

#include <memory>

#include "features/table_categories/viewmodel/table_plan_models.h"

class TableCardFace : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    // The card shows row `index` of `rows`, and follows that row as it changes.
    Q_PROPERTY(TableListModel *rows READ rows WRITE setRows NOTIFY rowChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY rowChanged)
    Q_PROPERTY(QString tableId READ tableId NOTIFY faceChanged)
    Q_PROPERTY(QString categoryId READ categoryId NOTIFY faceChanged)
    Q_PROPERTY(QString name READ name NOTIFY faceChanged)
    Q_PROPERTY(bool hasTempName READ hasTempName NOTIFY faceChanged)
    Q_PROPERTY(bool isFree READ isFree NOTIFY faceChanged)
    // What the row shows: the table's colour is the back end's hex text.
    Q_PROPERTY(QString color READ color NOTIFY faceChanged)
    Q_PROPERTY(bool isDark READ isDark NOTIFY faceChanged)
    Q_PROPERTY(QString elapsed READ elapsed NOTIFY faceChanged)
    Q_PROPERTY(QString course READ course NOTIFY faceChanged)
    Q_PROPERTY(QString amount READ amount NOTIFY faceChanged)
    // The name's pixel size.
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY faceChanged)

    // Whether the name runs on (more lines than the card has room for, or a word wider than the
    // card): the card then leaves the name to a Text of its own at `nameTop`, which cuts it with
    // "…" as every Text does. Rare (long temporary names), so that Text is made only for the cards
    // that need it.
    Q_PROPERTY(bool nameRunsOn READ nameRunsOn NOTIFY faceChanged)
    Q_PROPERTY(qreal nameTop READ nameTop NOTIFY faceChanged)

    // What the card draws, as drawn: "" for a text it does not show; the name's lines as wrapped,
    // joined by "\n" ("" when it runs on).
    Q_PROPERTY(QString drawnElapsed READ drawnElapsed NOTIFY faceChanged)
    Q_PROPERTY(QString drawnName READ drawnName NOTIFY faceChanged)
    Q_PROPERTY(bool nameBold READ nameBold NOTIFY faceChanged)
    Q_PROPERTY(QString drawnCourse READ drawnCourse NOTIFY faceChanged)
    Q_PROPERTY(QString drawnAmount READ drawnAmount NOTIFY faceChanged)

public:
    explicit TableCardFace(QQuickItem *parent = nullptr);
    ~TableCardFace() override;

    TableListModel *rows() const { return m_rows; }
    void setRows(TableListModel *rows);
    int index() const { return m_index; }
    void setIndex(int index);
    QString tableId() const { return m_tableId; }
    QString categoryId() const { return m_categoryId; }
    QString name() const { return m_name; }
    bool hasTempName() const { return m_hasTempName; }
    bool isFree() const { return m_isFree; }
    QString color() const { return m_color; }
    bool isDark() const { return m_isDark; }
    QString elapsed() const { return m_elapsed; }
    QString course() const { return m_course; }
    QString amount() const { return m_amount; }
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal fontSize);

    bool nameRunsOn() const;
    qreal nameTop() const;
    QString drawnElapsed() const;
    QString drawnName() const;
    bool nameBold() const { return !m_hasTempName; }
    QString drawnCourse() const;
    QString drawnAmount() const;

    void paint(QPainter *painter) override;

    // One text laid out: its glyphs placed from its top left, its size, and the text it shows.
    struct Laid {
        QList<QGlyphRun> runs;
        qreal width = 0;
        qreal height = 0;
        QString shown;
        // A name that runs on (not laid out: its Text shows it).
        bool runsOn = false;
    };

Q_SIGNALS:
    void rowChanged();
    void faceChanged();
    void tapped();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void updatePolish() override;

private:
    // Something drawn changed: lay out again before the next paint.
    void changed();
    // Takes what the row shows.
    void readRow();
    void layOut() const;
    bool roomy() const;

    QPointer<TableListModel> m_rows;
    int m_index = -1;
    QMetaObject::Connection m_rowChanges;
    QString m_tableId;
    QString m_categoryId;
    QString m_name;
    bool m_hasTempName = false;
    bool m_isFree = true;
    QString m_color;
    QColor m_background = Qt::black;
    bool m_isDark = false;
    QString m_elapsed;
    QString m_course;
    QString m_amount;
    qreal m_fontSize = 13;
    bool m_pressed = false;
    mutable bool m_nameRunsOn = false;
    // The Text that shows a name running on, made for the cards that need one.
    QQuickItem *m_runOnName = nullptr;

    // Laid out on demand, once per change.
    mutable bool m_laidOut = false;
    mutable std::shared_ptr<const Laid> m_elapsedText;
    mutable std::shared_ptr<const Laid> m_icon;
    mutable std::shared_ptr<const Laid> m_nameText;
    mutable std::shared_ptr<const Laid> m_courseText;
    mutable std::shared_ptr<const Laid> m_amountText;
};
