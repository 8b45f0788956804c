// SPDX-License-Identifier: MIT
// Servers and disks at their worst: nothing crashes, nothing is opened, no installer appears, and one text
// says what was wrong.
#include "testserver.h"
#include "updatetest.h"

#include <updater/appcast.h>
#include <updater/updater.h>

#include <QSignalSpy>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

/// All servers there are; "localhost" of the third is not believed.
struct Net
{
    TestCertificate believed;
    TestCertificate unknown;
    TestServer plain;
    TestServer secure {&believed};
    TestServer untrusted {&unknown};
};

QByteArray headers(const QByteArray &status, const QByteArray &lines = {})
{
    return "HTTP/1.1 " + status + "\r\n" + lines + "\r\n";
}

// What one server answers at "/", and what a check and a download say to it.
struct Answer
{
    const char *pName;
    QByteArray raw;
    bool bHangs; ///< the connection stays open
    const char *pFeed;
    const char *pDownload;
};

QList<Answer> answers()
{
    const QByteArray body = feed("9", "http://k.example/x");
    const QByteArray length = "Content-Length: ";
    return {
        {"silence", "", true, "no answer within 0.4 seconds", "4"},
        {"end of the connection", "", false, "", "2"},
        {"half a status line", "HTTP/1.", false, "", "2"},
        {"half a status line and silence", "HTTP/1.", true, "no answer within", "4"},
        {"another protocol", "SSH-2.0-OpenSSH_9.2\r\n\r\n", false, "", "2"},
        {"headers without end", "HTTP/1.1 200 OK\r\nA: b\r\n", true, "no answer within", "4"},
        {"headers of 20 megabytes", "HTTP/1.1 200 OK\r\nA: " + QByteArray(20 << 20, 'a'), false, "", "4"},
        {"binary noise", QByteArray("\0\xFF\x16\x03\x01\r\n\r\n", 9).repeated(50), false, "", "2"},
        {"less than announced", headers("200 OK", length + "5000\r\n") + body, false, "", "2"},
        {"less than announced and silence", headers("200 OK", length + "5000\r\n") + body, true,
            "no answer within", "4"},
        {"an announced exabyte", headers("200 OK", length + "1152921504606846976\r\n") + body, false, "",
            "2"},
        {"a chunk that is cut", headers("200 OK", "Transfer-Encoding: chunked\r\n") + "fff\r\n" + body, false,
            "", "2"},
        {"a chunk of no size", headers("200 OK", "Transfer-Encoding: chunked\r\n") + "zz\r\n" + body, false,
            "", "x\" is empty"},
        {"an empty body", headers("200 OK", length + "0\r\n"), false, "is not a valid feed", "x\" is empty"},
        {"an empty body of no length", headers("200 OK"), false, "is not a valid feed", "x\" is empty"},
        {"no content", headers("204 No Content"), false, "is not a valid feed", "status 204"},
        {"a part that nobody asked for", headers("206 Partial Content", length + "2\r\n") + "{}", false,
            "is not a valid feed", "status 206"},
        {"nothing new", headers("304 Not Modified"), false, "is not a valid feed", "status 304"},
        {"a page of its own for 404", headers("404 Not Found", length + "4\r\n") + "gone", false, "Not Found",
            "203"},
        {"a page of 3 megabytes for 404",
            headers("404 Not Found", length + "3145728\r\n") + QByteArray(3 << 20, 'p'), false, "larger than",
            "status 404"},
        {"a password wanted",
            headers("401 Unauthorized", "WWW-Authenticate: Basic realm=\"a\"\r\n" + length + "0\r\n"), false,
            "", "204"},
        {"410 in too many words", headers("410 Gone " + QByteArray(9000, 'g'), length + "0\r\n"), false,
            "Gone", "207"},
        {"500", headers("500 Oops", length + "4\r\n") + "oops", false, "Oops", "401"},
        {"a redirect to nowhere", headers("302 Found", length + "0\r\n"), false, "", "301"},
        {"a redirect to itself", headers("302 Found", "Location: /\r\n" + length + "0\r\n"), false,
            "more than 10 redirects", "more than 10 redirects"},
        {"a redirect to a file",
            headers("302 Found", "Location: file://u:secret@h/etc/passwd\r\n" + length + "0\r\n"), false,
            "no address of the web", "301"},
        {"a redirect to a script",
            headers("302 Found", "Location: javascript:alert(1)\r\n" + length + "0\r\n"), false,
            "no address of the web", "301"},
        {"a redirect to a closed port",
            headers("302 Found", "Location: http://127.0.0.1:1/\r\n" + length + "0\r\n"), false,
            "Connection refused", "1"},
    };
}

// A feed that arrives well and says nothing.
QList<std::pair<const char *, QByteArray>> feeds()
{
    return {
        {"a page", "<html>Welcome to the hotel's network</html>"},
        {"half a feed", feed("9", QString()).chopped(20)},
        {"a list", "[1, 2]"},
        {"brackets within brackets", QByteArray(900000, '[')},
        {"updates that are a list", R"({"updates": []})"},
        {"another platform", R"({"updates": {"beos": {"latest-version": "9"}}})"},
        {"a version that is a number", R"({"updates": {"windows": {"latest-version": 9}}})"},
        {"bytes that are no text", "{\"updates\": {\"windows\": {\"latest-version\": \"\xFF\"}"},
    };
}

// A download-url, made on the servers.
struct Place
{
    const char *pName;
    std::function<QString(Net &)> url;
    const char *pText;
};

QList<Place> places()
{
    return {
        {"a local file", [](Net &) { return "file:///bin/sh"; }, "no address of the web"},
        {"another protocol", [](Net &) { return "ftp://u:secret@k.example/x"; }, "no address of the web"},
        {"nothing", [](Net &) { return QString(); }, "no address of the web"},
        {"a closed port", [](Net &) { return "http://127.0.0.1:1/x"; }, "Cannot download update: 1."},
        {"a name that nobody has", [](Net &) { return "http://kelpa.invalid/x"; },
            "Cannot download update: 3."},
        {"a certificate that nobody knows", [](Net &net) { return net.untrusted.url("/"); },
            "Cannot download update: 6."},
        {"a certificate for another name",
            [](Net &net) { return net.secure.url("/").replace("localhost", "127.0.0.1"); },
            "Cannot download update: 6."},
        {"a plain server taken for a secure one",
            [](Net &net) { return net.plain.url("/").replace("http:", "https:"); },
            "Cannot download update: 4."},
        {"a secure redirect to a plain server",
            [](Net &net) {
                net.plain.body("/x", "installer");
                net.secure.redirect("/", net.plain.url("/x"));
                return net.secure.url("/");
            },
            "a redirect from a secure address"},
    };
}

template <typename List>
void addRows(const List &list)
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if constexpr (requires { list.at(i).pName; })
            QTest::newRow(list.at(i).pName) << i;
        else
            QTest::newRow(list.at(i).first) << i;
    }
}

} // namespace

class tst_UpdateFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        m_net.believed.trust();
        QVERIFY(!m_net.believed.certificate.isNull());
    }

    void checkFindsAnswer_data() { addRows(answers()); }
    void checkFindsAnswer()
    {
        QFETCH(const int, index);
        const Answer answer = answers().at(index);
        serve(answer);
        check(withPassword(m_net.plain), answer.pFeed);
    }

    void downloadFindsAnswer_data() { addRows(answers()); }
    void downloadFindsAnswer()
    {
        QFETCH(const int, index);
        const Answer answer = answers().at(index);
        serve(answer);
        download(withPassword(m_net.plain), answer.pDownload);
    }

    void checkFindsFeed_data() { addRows(feeds()); }
    void checkFindsFeed()
    {
        QFETCH(const int, index);
        m_net.plain.body("/", feeds().at(index).second);
        check(m_net.plain.url("/"), "is not a valid feed");
    }

    void checkStopsAtAFeedWithoutEnd()
    {
        m_net.plain.on("/", [](QTcpSocket *pSocket) {
            pSocket->write(headers("200 OK"));
            const auto more = [pSocket] { pSocket->write(QByteArray(65536, ' ')); };
            QObject::connect(pSocket, &QTcpSocket::bytesWritten, pSocket, more);
            more();
        });
        check(m_net.plain.url("/"), "larger than 1048576 bytes");
        m_net.plain.body("/", QByteArray(20 << 20, ' '));
        check(m_net.plain.url("/"), "larger than 16777216 bytes", true);
    }

    void checkRefusesUnknownServers()
    {
        m_net.untrusted.body("/", feed("9", QString()));
        check(m_net.untrusted.url("/"), "Cannot reach");
        m_net.secure.redirect("/", m_net.plain.url("/"));
        check(m_net.secure.url("/"), "a redirect from a secure address");
    }

    void downloadFindsPlace_data() { addRows(places()); }
    void downloadFindsPlace()
    {
        QFETCH(const int, index);
        const Place place = places().at(index);
        download(place.url(m_net), place.pText);
    }

    void diskFails_data()
    {
        const auto row = columns<QString>("text");
        row("full while writing", "Downloads/x.part\": File too large");
        row("the folder cannot be made", "the folder");
        row("the folder is read-only", "x.part\": Permission denied");
        row("the folder vanishes", "x.part\": No such file or directory");
        row("a folder has the name", "x\": it is a folder");
        row("another program writes to the part", "another program has changed it");
        row("another program makes a folder of the name", "x\": it cannot be moved to the trash");
        row("there is no trash", "x\": it cannot be moved to the trash");
    }

    // As a user who is not root, since root may do anything.
    void diskFails()
    {
        const QString fault = QTest::currentDataTag();
        QFETCH(const QString, text);
        if (fault.contains(QLatin1String("read-only")) && ::geteuid() != 0)
            QSKIP("needs root to take rights away");
        TestHome home;
        QPointer<QTcpSocket> pSocket;
        m_net.plain.on("/", [&](QTcpSocket *p) {
            pSocket = p;
            p->write(headers("200 OK", "Content-Length: 200000\r\n") + QByteArray(100000, 'a'));
        });
        Downloader downloader;
        downloader.setFileName("x");
        const BoxAnswers boxes({});
        breakDisk(fault, true);
        downloader.startDownload(QUrl(m_net.plain.url("/")));
        QTRY_VERIFY(home.content("x.part").size() == 100000 || !boxes.boxes.isEmpty());
        breakDisk(fault, false);
        if (pSocket)
            pSocket->write(QByteArray(100000, 'b'));
        QTRY_COMPARE(boxes.boxes.size(), 1);
        restore();
        const QString strText = boxes.texts().first();
        QVERIFY2(strText.contains(text), qPrintable(strText));
        QVERIFY(!downloader.isVisible());
        QVERIFY(home.opened.isEmpty());
    }

private:
    void serve(const Answer &answer)
    {
        m_net.plain.on("/", [answer](QTcpSocket *pSocket) {
            pSocket->write(answer.raw);
            if (!answer.bHangs)
                pSocket->disconnectFromHost();
        });
    }

    static QString withPassword(const TestServer &server)
    {
        return server.url("/").replace("//", "//u:secret@");
    }

    // Ends in one signal, with the reason at hand; nothing is shown or opened.
    static void check(const QString &strUrl, const char *pText, bool bCustom = false)
    {
        TestHome home;
        Updater updater;
        updater.setUrl(strUrl);
        updater.setModuleVersion("1");
        updater.setUseCustomAppcast(bCustom);
        QTest::ignoreMessage(QtInfoMsg, "No updates available.");
        shortenTimeout(&updater, 400);
        const BoxAnswers boxes({});
        const OfferAnswers offers("m_pBtnUpdate");
        const QSignalSpy finished(&updater, &Updater::checkingFinished);
        updater.checkForUpdates(false);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QVERIFY(!updater.updateAvailable());
        QVERIFY2(updater.lastError().contains(QLatin1String(pText)), qPrintable(updater.lastError()));
        QVERIFY(!updater.lastError().isEmpty() && updater.lastError().size() < 1000);
        QVERIFY2(!updater.lastError().contains("secret"), qPrintable(updater.lastError()));
        QVERIFY(boxes.boxes.isEmpty() && offers.headings.isEmpty() && home.opened.isEmpty());
    }

    // Ends in one box; at most the partial file is left. A text without letters is the code of the error.
    static void download(const QString &strUrl, const char *pText)
    {
        TestHome home;
        Downloader downloader;
        shortenTimeout(&downloader, 400);
        downloader.setFileName("x");
        const BoxAnswers boxes({});
        const QSignalSpy downloaded(&downloader, &Downloader::downloadFinished);
        downloader.startDownload(QUrl(strUrl));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 10000);
        const QString strText = boxes.texts().first();
        const QString strWanted = QLatin1String(pText);
        const bool bCode = !strWanted.isEmpty() && strWanted.at(0).isDigit();
        QVERIFY2(bCode ? strText == QStringLiteral("Cannot download update: %1.").arg(strWanted)
                       : strText.contains(strWanted),
            qPrintable(strText));
        QVERIFY2(!strText.contains("secret"), qPrintable(strText));
        QVERIFY(!downloader.isVisible());
        QCOMPARE(downloaded.size(), 0);
        QVERIFY(home.downloads().isEmpty() || home.downloads() == QStringList("x.part"));
        QVERIFY(home.opened.isEmpty());
    }

    void breakDisk(const QString &strFault, bool bBefore)
    {
        const QString strFolder = Downloader::downloadFolder();
        const auto is = [&](const char *pWord) { return strFault.contains(QLatin1String(pWord)); };
        if (bBefore && is("full"))
            limitFiles(50000);
        if (bBefore && is("cannot be made"))
            QFile(strFolder.chopped(1)).open(QIODevice::WriteOnly);
        if (bBefore && is("read-only")) {
            QFile::setPermissions(QDir::homePath(), QFile::Permissions(0x5555));
            QDir().mkpath(strFolder);
            m_bUserChanged = ::seteuid(65534) == 0;
        }
        if (bBefore && is("trash")) {
            TestHome::write("x", "old");
            QFile(QDir::homePath() + "/share").open(QIODevice::WriteOnly);
        }
        if (is(bBefore ? "a folder has" : "makes a folder"))
            QDir().mkpath(strFolder + "x/within");
        if (!bBefore && is("vanishes"))
            QDir(strFolder).removeRecursively();
        if (!bBefore && is("writes to the part")) {
            QFile part(strFolder + "x.part");
            if (part.open(QIODevice::Append))
                part.write("evil");
        }
    }

    static void limitFiles(rlim_t nBytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = nBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }

    void restore()
    {
        limitFiles(RLIM_INFINITY);
        if (m_bUserChanged)
            m_bUserChanged = ::seteuid(0) != 0;
    }

    Net m_net;
    bool m_bUserChanged = false;
};

QTEST_MAIN(tst_UpdateFaults)
#include "tst_updatefaults.moc"
