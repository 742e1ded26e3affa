#pragma once

#include "game/objects/vehicle/definitions/StoredList.hpp"
#include "kelve/utils/datastructure/DataStorage.hpp"
#include "platform/core/Singleton.hpp"

#include <map>
#include <string>
#include <vector>

namespace trx {

class VehicleDef;

/// Serves the vehicles' definitions by id. Each is built from its table at its first look-up, which wipes whatever was
/// stored for it: what the editor saves lasts until the game is started again.
class VehicleDefinitionBank {
public:
    static constexpr const char* VEHICLES = "Vehicles";

    static VehicleDefinitionBank& getInstance() { return singleton<VehicleDefinitionBank>(); }
    /// Every id that has a table, in the editor's order: the vehicles, then their gold variants.
    static std::vector<std::string> premadeIDs();
    /// Only for getInstance(); throws if the bank exists.
    VehicleDefinitionBank();

    /// The one definition of that id, shared by all callers; null for an id without a table.
    std::shared_ptr<VehicleDef> getExistingVehicleDef(std::string_view vehicleID);
    /// The ids that the editor lists.
    std::vector<std::string>& vehicles() const { return *_vehicles; }

    /// Wipes and disposes a definition that has been looked up, so that the next look-up builds it afresh.
    void deleteVehicle(std::string_view vehicleID);
    /// Wipes and forgets the definitions of all listed ids, without disposing them.
    void resetVehicleDefinitions();
    void resetVehicleList();
    void saveData();

private:
    void takeUpStoredList(const Value& stored);

    DataStorage _dataStorage{"__vehicle_bank"};
    std::shared_ptr<StoredList<std::string>> _vehicles;
    std::map<std::string, std::shared_ptr<VehicleDef>, std::less<>> _cachedDefinitions;
};

}  // namespace trx
