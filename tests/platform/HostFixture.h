#pragma once

// A host in a temporary folder: a prefix, a /proc, a /sys and a /dev/disk of
// its own, a drive D: on a real folder, a CD-ROM drive E: without a disc,
// a recorder named xdg-open first on the search path, and a launcher that
// records instead of starting anything.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>

#include <memory>

#include "platform/host/HostPlatform.h"

struct RecordingLauncher : host::Launcher {
    struct Start {
        QString program;
        QStringList arguments;
        QString workingDir;
    };
    bool start(const QString& program, const QStringList& arguments, const QString& workingDir,
               qint64* pid) override {
        starts.append({program, arguments, workingDir});
        if (pid) *pid = 4321;
        return succeeds;
    }
    QList<Start> starts;
    bool succeeds = true;
};

struct HostFixture {
    HostFixture() {
        write("prefix/torvane.ini", "[Drives]\nD=" + path("d").toUtf8() + ";fixed\nE=" + path("cd").toUtf8() +
                                        ";cdrom\n");
        write("proc/self/mounts", "/dev/vdz / ext4 rw 0 0\n/dev/sdz1 " + path("d").toUtf8() + " vfat rw 0 0\n");
        write("proc/meminfo", "MemTotal:       65012 kB\nMemFree:         1000 kB\n"
                              "MemAvailable:    18800 kB\nSwapTotal:       1024 kB\nSwapFree:         512 kB\n");
        mkdir("d/app");
        mkdir("d/work");
        mkdir("disk/by-label");
        mkdir("disk/by-uuid");
        QFile::link("../../sdz1", path("disk/by-label/TORVANE\\x20D"));
        QFile::link("../../sdz1", path("disk/by-uuid/1A2B-3C4D"));
        makeRecorder("bin/xdg-open");
    }

    // A program that writes the number of its arguments, then each on a
    // line, to its own path with ".args" added.
    void makeRecorder(const QString& relative) const {
        write(relative, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args\"\n");
        QFile::setPermissions(path(relative), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QByteArray recorded(const QString& relative) const {
        QFile f(path(relative) + ".args");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString path(const QString& relative) const { return dir.filePath(relative); }
    void mkdir(const QString& relative) const { QDir().mkpath(path(relative)); }
    void write(const QString& relative, const QByteArray& data) const {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile f(path(relative));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(data);
    }

    host::HostSetup setup() {
        host::HostSetup s;
        s.prefix = path("prefix");
        s.procDir = path("proc");
        s.sysDir = path("sys");
        s.devDiskDir = path("disk");
        s.recentFile = path("recently-used.xbel");
        s.appDir = path("d/app");
        s.workingDir = path("d/work");
        s.hostName = QStringLiteral("desk7.example.org");
        s.searchPath = path("bin") + ':' + qEnvironmentVariable("PATH");
        s.launcher = &launcher;
        return s;
    }

    std::unique_ptr<host::HostPlatform> platform() { return std::make_unique<host::HostPlatform>(setup()); }

    QTemporaryDir dir;
    RecordingLauncher launcher;
};
