/*
 * Splits typed text into tags and keeps the unfinished rest. edit() and submit() both go through
 * take(), which holds the trimming, upper-casing and duplicate rule, while addTag() and setTags()
 * bypass it. The private setters signal only a real change.
 */
#include "features/shared_ui/viewmodel/tag_input_state.h"

#include "core/init/di/store.h"

TagInputController::TagInputController(QObject *parent) : QObject(parent) {}

void TagInputController::setTags(const QStringList &tags)
{
    if (store_state::assignIfChanged(m_tags, tags))
        Q_EMIT tagsChanged();
}

void TagInputController::setSeparators(const QStringList &separators)
{
    if (store_state::assignIfChanged(m_separators, separators))
        Q_EMIT separatorsChanged();
}

void TagInputController::setText(const QString &text)
{
    if (store_state::assignIfChanged(m_text, text))
        Q_EMIT textChanged();
}

void TagInputController::setErrorText(const QString &text)
{
    if (store_state::assignIfChanged(m_errorText, text))
        Q_EMIT errorTextChanged();
}

bool TagInputController::take(const QString &piece)
{
    const QString tag = piece.trimmed().toUpper();
    // Nothing to add is not a refusal, so a stray separator raises no error.
    if (tag.isEmpty())
        return true;
    if (m_tags.contains(tag))
        return false;
    m_tags.append(tag);
    Q_EMIT tagsChanged();
    return true;
}

QString TagInputController::edit(const QString &fieldText)
{
    QString error;
    QString piece;
    for (const QChar c : fieldText) {
        if (m_separators.contains(QString(c))) {
            // A later accepted piece does not wipe the error: starting without tags, "a,a,b,"
            // enters A and B and still reports the repeat.
            if (!take(piece))
                error = duplicateText();
            piece.clear();
        } else {
            piece.append(c);
        }
    }
    setErrorText(error);
    setText(piece);
    return piece;
}

void TagInputController::submit()
{
    // The typed text is taken before it is cleared below, and a refused duplicate is cleared as
    // well.
    setErrorText(take(m_text) ? QString() : duplicateText());
    setText(QString());
}

void TagInputController::addTag(const QString &tag)
{
    m_tags.append(tag);
    Q_EMIT tagsChanged();
}

void TagInputController::removeAt(int index)
{
    if (index < 0 || index >= m_tags.size())
        return;
    m_tags.removeAt(index);
    Q_EMIT tagsChanged();
}

QString TagInputController::chosenTag() const { return m_tags.isEmpty() ? m_text : m_tags.front(); }
