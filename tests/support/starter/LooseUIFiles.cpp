/*
 * Puts UI members and generated pictures on disk as loose files. The picture writer groups its
 * input by folder, sends each PNG through the member writer at once, and holds back a folder's
 * three tables until all pictures have been seen, since the tables list every one.
 */
#include "support/starter/LooseUIFiles.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "support/files/ImageFixtures.h"
#include "support/files/UIPicWriter.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

void WriteLooseUIMember(const std::string& folder, std::string member, const void* data, size_t size)
{
    for (char& c : member)
        if (c == '\\')
            c = '/';
    const std::filesystem::path path = folder + "/Datas/UI/" + member;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(static_cast<const char*>(data), std::streamsize(size));
}

void WriteLoosePictureFolders(const std::string& folder, const std::vector<SFrontDoorPicture>& pictures)
{
    std::map<std::string, std::pair<std::vector<std::string>, std::vector<UIPicEntry>>> folders;
    for (const SFrontDoorPicture& picture : pictures) {
        auto& [textures, entries] = folders[picture.folder];
        const std::string texture = std::string(picture.folder) + picture.name + ".png";
        // The texture's index is the list's size before it is added: a folder's first picture gets
        // 0, its second 1. Adding the texture first would shift every index by one.
        entries.push_back({std::string(picture.folder) + picture.name,
                           {{uint32_t(textures.size()), 0, 0, int32_t(picture.width), int32_t(picture.height), 1}}});
        textures.push_back(texture);
        const std::vector<uint8_t> png = PngBytes(picture.width, picture.height, FrontDoorPixels(picture));
        WriteLooseUIMember(folder, texture, png.data(), png.size());
    }
    for (const auto& [name, tables] : folders) {
        const std::vector<uint8_t> pid = UIPidBytes(tables.first), ani = UIAniBytes(tables.second),
                                   ann = UIAnnBytes(tables.second);
        // No separator is added, so the folder key must end in a backslash: `logindlg\` gives
        // `logindlg\pid.dat`.
        WriteLooseUIMember(folder, name + "pid.dat", pid.data(), pid.size());
        WriteLooseUIMember(folder, name + "ani.dat", ani.data(), ani.size());
        WriteLooseUIMember(folder, name + "ann.dat", ann.data(), ann.size());
    }
}

} // namespace testsupport
