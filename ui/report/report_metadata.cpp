// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/report/report_metadata.h"

#include <QXmlStreamWriter>

namespace ui {
namespace {

const QString Meta = QStringLiteral("adobe:ns:meta/");
const QString Rdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString Dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString Pdf = QStringLiteral("http://ns.adobe.com/pdf/1.3/");
const QString Xmp = QStringLiteral("http://ns.adobe.com/xap/1.0/");
const QString Xml = QStringLiteral("http://www.w3.org/XML/1998/namespace");

// A property that holds a list: rdf:Alt for a text in languages, rdf:Seq for people in
// order, rdf:Bag for a set.
void list(QXmlStreamWriter& xml, const QString& ns, const QString& name, const QString& kind,
          const QStringList& items, bool defaultLanguage) {
    xml.writeStartElement(ns, name);
    xml.writeStartElement(Rdf, kind);
    for (const QString& item : items) {
        xml.writeStartElement(Rdf, QStringLiteral("li"));
        if (defaultLanguage) {
            xml.writeAttribute(Xml, QStringLiteral("lang"), QStringLiteral("x-default"));
        }
        xml.writeCharacters(item);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace

QByteArray reportXmpMetadata(const Report& report) {
    QByteArray packet;
    QXmlStreamWriter xml(&packet);
    xml.setAutoFormatting(true);
    // The packet's wrapper, by which a reader finds the metadata even in bytes it does
    // not parse; the byte order mark says it is UTF-8.
    xml.writeProcessingInstruction(
        QStringLiteral("xpacket"),
        QStringLiteral("begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    xml.writeNamespace(Meta, QStringLiteral("x"));
    xml.writeNamespace(Rdf, QStringLiteral("rdf"));
    xml.writeNamespace(Dc, QStringLiteral("dc"));
    xml.writeNamespace(Pdf, QStringLiteral("pdf"));
    xml.writeNamespace(Xmp, QStringLiteral("xmp"));
    xml.writeStartElement(Meta, QStringLiteral("xmpmeta"));
    xml.writeStartElement(Rdf, QStringLiteral("RDF"));
    xml.writeStartElement(Rdf, QStringLiteral("Description"));
    xml.writeAttribute(Rdf, QStringLiteral("about"), QString());
    list(xml, Dc, QStringLiteral("title"), QStringLiteral("Alt"), {report.title}, true);
    list(xml, Dc, QStringLiteral("creator"), QStringLiteral("Seq"), {report.author}, false);
    list(xml, Dc, QStringLiteral("description"), QStringLiteral("Alt"), {report.question}, true);
    list(xml, Dc, QStringLiteral("subject"), QStringLiteral("Bag"), report.keywords, false);
    list(xml, Dc, QStringLiteral("language"), QStringLiteral("Bag"), {QStringLiteral("ru")}, false);
    xml.writeTextElement(Pdf, QStringLiteral("Keywords"),
                         report.keywords.join(QStringLiteral(", ")));
    // As the writer puts it in the information dictionary.
    xml.writeTextElement(Pdf, QStringLiteral("Producer"),
                         QStringLiteral("Qt ") + QString::fromLatin1(qVersion()));
    xml.writeTextElement(Xmp, QStringLiteral("CreatorTool"), report.program);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    return packet;
}

} // namespace ui
