#pragma once
// The catalogues as compiled into the program: per language, the name and entry pairs of its
// catalogue_<lang>.json, turned into constant tables at build time by lang_codegen. message_lookup
// builds each into a hash map the first time it is needed.
#include <QStringView>

#include <span>

struct MessageSource {
    QStringView name;
    bool isPlural = false;
    QStringView text;  // a plain entry's text
    // A plural entry's two forms, each as the pieces before and after the count.
    QStringView oneBefore;
    QStringView oneAfter;
    QStringView otherBefore;
    QStringView otherAfter;
};

struct CatalogueSource {
    QStringView localeName;  // "el", "en", "es"
    std::span<const MessageSource> messages;
};

namespace message_catalogue_data {

// Every compiled catalogue; the reference catalogue comes first.
std::span<const CatalogueSource> catalogues();

// The catalogue whose texts the accessors carry as their defaults: "en".
QStringView referenceLocaleName();

} // namespace message_catalogue_data
