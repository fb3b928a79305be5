#pragma once
// The rules of the tag-input field (TagInputField.qml): which typed text becomes a tag, and what
// the field keeps. The field hands every edit of its text to edit() and shows the chips of `tags`.
//
//     TagInputController { separators: [" ", ","] }      // or [".", ","]
//     edit("vip,")   -> tags ["VIP"], returns ""          // trimmed, upper case
//     edit("vip ")   -> tags unchanged, errorText set, returns ""   // an equal tag is refused
//     edit(",")      -> no tag, returns ""                // a separator with nothing before it
//     submit()       -> the typed text becomes a tag the same way (Enter)
//     addTag("Terrace")  -> as it is, no check (a quick tag the user tapped)
//     chosenTag()    -> the first tag, else the typed text as typed ("" when none)
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class TagInputController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList tags READ tags WRITE setTags NOTIFY tagsChanged)
    // The text typed and not yet turned into a tag.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // Single characters; typing one ends a tag.
    Q_PROPERTY(QStringList separators READ separators WRITE setSeparators NOTIFY separatorsChanged)
    // "You've already entered that" after a refused tag, until the next edit; "" otherwise.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    explicit TagInputController(QObject *parent = nullptr);

    static QString duplicateText() { return QStringLiteral("You've already entered that"); }

    const QStringList &tags() const { return m_tags; }
    void setTags(const QStringList &tags);
    const QString &text() const { return m_text; }
    const QStringList &separators() const { return m_separators; }
    void setSeparators(const QStringList &separators);
    const QString &errorText() const { return m_errorText; }

    // The field's whole text after an edit: each piece before a separator becomes a tag (trimmed
    // and upper-cased; an empty piece makes none, a tag equal to an entered one is refused). Returns
    // the text the field keeps: what follows the last separator.
    Q_INVOKABLE QString edit(const QString &fieldText);
    // The typed text becomes a tag by the same rule, and the typed text is cleared.
    Q_INVOKABLE void submit();
    // Adds `tag` as it is: no trimming, upper case or duplicate check.
    Q_INVOKABLE void addTag(const QString &tag);
    Q_INVOKABLE void removeAt(int index);
    Q_INVOKABLE QString chosenTag() const;

Q_SIGNALS:
    void tagsChanged();
    void textChanged();
    void separatorsChanged();
    void errorTextChanged();

private:
    // false when refused as a duplicate
    bool take(const QString &piece);
    void setText(const QString &text);
    void setErrorText(const QString &text);

    QStringList m_tags;
    QString m_text;
    QStringList m_separators{QStringLiteral(",")};
    QString m_errorText;
};
