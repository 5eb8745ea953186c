/*
 * Hands each load and save to one segstore call, combining the client's record handle with the
 * password number held here, which is 0 until SetPW changes it. The 32-bit status comes back
 * narrowed to 16 bits.
 */
#include "common/cmsrafile.h"

#include "common/cmsra.h"
#include "stores/bound.h"

namespace common {

int16_t cmsrafile::LoadData(cmsra& client, const std::string& filname, int16_t seg,
                            int32_t srcoffset, int32_t bytes, int32_t tgtoffset, int16_t cprs) {
    return static_cast<int16_t>(SEGSTORE(msr_LoadDataFile)(client.Get_Msr(), password_number_,
                                                           filname.c_str(), seg, srcoffset, bytes,
                                                           tgtoffset, cprs));
}

int16_t cmsrafile::SaveData(cmsra& client, const std::string& filname, int16_t seg,
                            int32_t srcoffset, int32_t bytes, int32_t tgtoffset) {
    // The save call wants another argument order than the load: segment and source offset stand
    // before the file name, and the byte count comes last, after the target offset.
    return static_cast<int16_t>(SEGSTORE(msr_SaveDataFile)(
        client.Get_Msr(), password_number_, seg, srcoffset, filname.c_str(), tgtoffset, bytes));
}

int16_t cmsrafile::LoadMsr(cmsra& client, const std::string& filname, int16_t memtype) {
    int32_t handle = 0;
    int32_t status = SEGSTORE(msr_LoadMsrFile)(&handle, password_number_, filname.c_str(), memtype);
    if (status == 0) client.Let_Msr(handle);
    return static_cast<int16_t>(status);
}

int16_t cmsrafile::SaveMsr(cmsra& client, const std::string& filname) {
    return static_cast<int16_t>(
        SEGSTORE(msr_SaveMsrFile)(client.Get_Msr(), password_number_, filname.c_str()));
}

} // namespace common
