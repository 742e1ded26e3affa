#pragma once

#include "game/objects/vehicle/definitions/ExhaustDefinition.hpp"
#include "game/objects/vehicle/definitions/RotorDefinition.hpp"
#include "game/objects/vehicle/definitions/StoredList.hpp"
#include "game/objects/vehicle/definitions/bodies/BodyDef.hpp"
#include "game/objects/vehicle/definitions/bodies/WheelDef.hpp"
#include "game/objects/vehicle/definitions/constraints/JointDefs.hpp"

namespace trx {

class DataStorage;

/// One vehicle as data. Its lists and records are the very values that its store holds, so whatever is changed in them
/// is saved by the next saveData(). Records are shared: a vehicle keeps those that it was built from.
class VehicleDef {
public:
    template <class Record>
    using List = StoredList<std::shared_ptr<Record>>;

    static constexpr const char* INITIALIZED = "_initDone";
    static constexpr const char* BODIES = "_bodies";
    static constexpr const char* WHEELS = "_wheels";
    static constexpr const char* DISTANCE_JOINTS = "_distanceJoints";
    static constexpr const char* LINE_JOINTS = "_lineJoints";
    static constexpr const char* MOTOR_JOINTS = "_motorJoints";
    static constexpr const char* PIVOT_JOINTS = "_pivotJoints";
    static constexpr const char* WELD_JOINTS = "_weldJoints";
    static constexpr const char* ANGLE_JOINTS = "_angleJoints";
    static constexpr const char* EXHAUST = "_exhaust";
    static constexpr const char* ROTOR = "_rotor";
    static constexpr const char* FUEL_TANK_VOLUME = "_fuelTankVol";
    static constexpr const char* FUEL_PER_SIM_TICK = "_fuelPerSimTick";
    static constexpr const char* IDLE_FUEL_PER_SIM_TICK = "_idleFuelPerSimTick";

    /// Opens the store of that id, and takes up the definition in it if there is one.
    explicit VehicleDef(std::string vehicleUniqueID);
    ~VehicleDef();

    const std::string& vehicleUniqueID() const { return _vehicleUniqueID; }
    bool initialized() const;
    bool initializedFromSave() const { return _initializedFromSave; }

    /// The first body stands for the whole vehicle; the first two motors name the wheels whose contacts count.
    List<BodyDef>& bodies() const { return *_bodies; }
    List<WheelDef>& wheels() const { return *_wheels; }
    List<DistanceJointDef>& distanceJoints() const { return *_distanceJoints; }
    List<LineJointDef>& lineJoints() const { return *_lineJoints; }
    List<PivotJointDef>& pivotJoints() const { return *_pivotJoints; }
    List<WeldJointDef>& weldJoints() const { return *_weldJoints; }
    List<AngleJointDef>& angleJoints() const { return *_angleJoints; }
    List<MotorJointDef>& motorJoints() const { return *_motorJoints; }

    const std::shared_ptr<ExhaustDefinition>& exhaust() const { return _exhaust; }
    void setExhaust(std::shared_ptr<ExhaustDefinition> exhaust);
    const std::shared_ptr<RotorDefinition>& rotor() const { return _rotor; }
    void setRotor(std::shared_ptr<RotorDefinition> rotor);

    double fuelTankVolume() const;
    void setFuelTankVolume(double volume);
    /// Burnt per simulated second while gas or brake is held, and while neither is.
    double fuelConsumptionPerSimTick() const;
    void setFuelConsumptionPerSimTick(double rate);
    double idleFuelConsumptionPerSimTick() const;
    void setIdleFuelConsumptionPerSimTick(double rate);

    /// Starts over with empty lists and a new exhaust and rotor. The fuel and tuning numbers stay.
    void reset();

    /// The first body or wheel of that id, or null.
    std::shared_ptr<VehiclePartDefinitionWithShapes> getPartDefWithShapeFromID(std::string_view id) const;
    /// The first record of that id, or null: the exhaust, the rotor, then the lists in the order above.
    std::shared_ptr<VehiclePartDefinition> getPartDefWFromID(std::string_view id) const;
    /// Takes the first record of that id out of the lists and returns it, or null.
    std::shared_ptr<VehiclePartDefinition> removePartDefWFromID(std::string_view id);
    /// Takes that very record out of the lists, whichever others share its id.
    void removePartDef(const VehiclePartDefinition& part);
    /// Of the bodies, then of the wheels, without the empty ones.
    std::vector<std::string> getIDs() const;

    void saveData();
    void clearData();
    /// Lets go of the store and the records. What is left reads as an empty definition and saves nothing.
    void dispose();

    // Tuning, which is not stored.
    double _interpolate = 0.05;          ///< step per frame of the air rotation's ramp
    double _suspensionPower = 0.1;       ///< landing push per unit of impact
    double _gravityBonusOnGround = 25;   ///< push towards the ground per frame of driving on both wheels
    double _suspensionPowerDown = 0.05;  ///< fall per frame of the landing push's weight, from 1

private:
    /// Calls `visit(key, list)` for each list, in the order of the look-ups.
    template <class Self, class Visitor>
    static void forEachList(Self& self, Visitor visit);

    void rebuildFromStore();
    void store(std::string_view key, Value value);
    double storedNumber(std::string_view key, double fallback) const;

    std::string _vehicleUniqueID;
    std::unique_ptr<DataStorage> _dataStorage;
    std::shared_ptr<List<BodyDef>> _bodies;
    std::shared_ptr<List<WheelDef>> _wheels;
    std::shared_ptr<List<DistanceJointDef>> _distanceJoints;
    std::shared_ptr<List<LineJointDef>> _lineJoints;
    std::shared_ptr<List<MotorJointDef>> _motorJoints;
    std::shared_ptr<List<PivotJointDef>> _pivotJoints;
    std::shared_ptr<List<AngleJointDef>> _angleJoints;
    std::shared_ptr<List<WeldJointDef>> _weldJoints;
    std::shared_ptr<ExhaustDefinition> _exhaust;
    std::shared_ptr<RotorDefinition> _rotor;
    bool _initializedFromSave = false;
};

}  // namespace trx
