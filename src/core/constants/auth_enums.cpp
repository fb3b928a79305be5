#include "core/constants/auth_enums.h"

#include <QMetaEnum>

namespace {
template <class E>
QString textForm(E value)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    return QString::fromLatin1(meta.enumName()) + u'.' + QString::fromLatin1(meta.valueToKey(int(value)));
}
} // namespace

QString enumText(AuthSteps value) { return textForm(value); }
QString enumText(AuthMessages value) { return textForm(value); }
